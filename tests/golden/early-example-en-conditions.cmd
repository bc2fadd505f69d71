tests/data/extras/example-extras.crd --lang en --document conditions

examples/example.crd --lang en --document fee-rates

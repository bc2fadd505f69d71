examples/example.crd --lang en --document chart

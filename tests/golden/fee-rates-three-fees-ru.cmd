tests/data/loanfiles/valid-windows-1252.crd --lang ru --decimal-separator , --document fee-rates

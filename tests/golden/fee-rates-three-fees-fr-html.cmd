tests/data/loanfiles/valid-windows-1252.crd --lang fr --decimal-separator , --document fee-rates --html

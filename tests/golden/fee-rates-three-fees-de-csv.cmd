tests/data/loanfiles/valid-windows-1252.crd --lang de --document fee-rates --format csv

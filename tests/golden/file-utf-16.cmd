tests/data/loanfiles/valid-utf-16.crd --decimal-separator . --date-separator / --short-date-format dd/mm/yyyy --start 2009-01-15 --document result

tests/data/loanfiles/xxe-system-file.crd --decimal-separator . --date-separator / --short-date-format dd/mm/yyyy --start 2009-01-15

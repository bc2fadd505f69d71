tests/data/rates/example-rate-changes.crd --lang en --decimal-separator . --date-separator / --short-date-format dd/mm/yyyy --document conditions

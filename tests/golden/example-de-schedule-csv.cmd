examples/example.crd --lang de --decimal-separator . --date-separator / --short-date-format dd/mm/yyyy --start 2009-01-15 --document schedule --format csv

examples/example.crd --lang en --decimal-separator . --date-separator / --short-date-format dd/mm/yyyy --start 2009-01-15 --document chart --format csv

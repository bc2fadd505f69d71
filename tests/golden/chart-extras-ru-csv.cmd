tests/data/extras/example-extras.crd --lang ru --decimal-separator , --date-separator . --short-date-format dd.mm.yyyy --document chart --format csv

tests/data/extras/example-extras.crd --lang fr --decimal-separator , --date-separator / --short-date-format dd/mm/yyyy --document chart --format csv

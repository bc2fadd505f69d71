fuzz/corpus/rate-changes-on-one-date.crd --lang ru --decimal-separator . --date-separator / --short-date-format dd/mm/yyyy --document result

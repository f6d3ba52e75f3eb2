// Keeps the sdk library non-empty in every configuration.

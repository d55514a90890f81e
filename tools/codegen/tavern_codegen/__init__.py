"""Generator of the typed component API from the TOML component schema."""

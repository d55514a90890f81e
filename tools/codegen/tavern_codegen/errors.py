"""The one error type of the generator: a schema mistake located by file and entry."""


class SchemaError(Exception):
    """A mistake in the schema, reported as '<file>: <entry>: <message>'."""

    def __init__(self, file: str, entry: str, message: str):
        self.file = file
        self.entry = entry
        self.message = message
        where = f"{file}: {entry}" if entry else file
        super().__init__(f"{where}: {message}")

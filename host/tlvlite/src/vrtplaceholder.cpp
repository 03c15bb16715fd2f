// Replaced by the runtime library's sources.

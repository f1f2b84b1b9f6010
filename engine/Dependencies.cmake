# Third-party libraries of the engine's modules. Each module appends its own lines.

"""Pieces of the world generator: rails and the stored graph, scenery, props."""

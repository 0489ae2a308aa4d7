"""From a text score to samples."""

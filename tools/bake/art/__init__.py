"""From SVG to packed pages of pixels."""

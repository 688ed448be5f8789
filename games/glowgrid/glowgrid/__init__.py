"""Glow Grid: switch every lamp of a square grid off."""

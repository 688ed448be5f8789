# SPDX-License-Identifier: MIT
"""Glow Grid: switch every lamp of a square grid off."""

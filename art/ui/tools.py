"""The player's tools: the memo pad, the number keypad and the busy
indicator, with the scene files and the particle file that show them."""

# Picture path below res/ -> a function returning its SVG document.
PICTURES = {}
# Scene file path below res/ -> a function returning the file as a dictionary.
SCENES = {}
# Any other text file below res/ (a particle file) -> a function returning its text.
TEXTS = {}

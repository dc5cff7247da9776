"""The first run's six tutorial pages and the scene file that shows them."""

# Picture path below res/ -> a function returning its SVG document.
PICTURES = {}
# Scene file path below res/ -> a function returning the file as a dictionary.
SCENES = {}

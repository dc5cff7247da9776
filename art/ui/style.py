"""The one style of the interface: palette, fonts, strokes, radii and the
SVG definitions (gradients, paper, shadow) that every piece shares.

A piece asks for the definitions it uses by name, so each SVG file carries
only those, and a change here reaches every piece at the next build.
"""

# Night outside, lamp-lit paper inside: indigo grounds, warm paper faces,
# gold where the lamp catches an edge, vermilion for the one thing that
# matters most (a seal, the button that says yes).
PALETTE = {
    "night": "#121936",
    "indigo": "#1e2a5a",
    "indigo_light": "#34468c",
    "indigo_base": "#0d1330",
    "paper": "#f8f1e2",
    "paper_edge": "#ecdfc4",
    "ink": "#1b2346",
    "vermilion": "#d9472c",
    "vermilion_light": "#ec6a4a",
    "vermilion_base": "#8c2715",
    "gold": "#d3a94f",
    "gold_light": "#f5de97",
    "gold_dark": "#8f6a28",
    # The rabbits: white fur, pink ears and cheeks, red eyes.
    "fur": "#fbf8f2",
    "fur_shade": "#ddd6cb",
    "blush": "#f2a5a8",
    "rabbit_eye": "#b8283a",   # the glossy red of the room's toy rabbits' eyes
    # The one tool drawn: a cutter's blade.
    "steel": "#d4d9e3",
    "steel_dark": "#7f889c",
}


def rgb(name):
    """A palette colour as [r, g, b], the way scene files write colours."""
    h = PALETTE[name].lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


# Brush-like characters for what is drawn into pictures; the plain face is
# the one the engine's text widgets use, so titles drawn by the game match.
FONT_DISPLAY = "LXGW WenKai"
FONT_BODY = "WenQuanYi Micro Hei"

# In design points (the pictures are drawn one pixel to a point).
STROKE = {"rim": 3.0, "hairline": 1.2, "button_rim": 2.5, "icon": 14.0}
RADIUS = {"panel": 30, "paper": 18, "button": 36}
# The frame band between the indigo edge and the paper.
BAND = 16

# A piece's SVG ids, so that a piece names what it uses and gets exactly it.
_DEFS = {
    # The lamp hangs above: rims are bright on top and fall to bronze below.
    "gold": f"""
<linearGradient id="gold" x1="0" y1="0" x2="0.25" y2="1">
  <stop offset="0" stop-color="{PALETTE['gold_light']}"/>
  <stop offset="0.45" stop-color="{PALETTE['gold']}"/>
  <stop offset="1" stop-color="{PALETTE['gold_dark']}"/>
</linearGradient>""",
    # Paper is brightest where the lamp falls, at its upper middle.
    "paper_glow": f"""
<radialGradient id="paper_glow" cx="0.5" cy="0.35" r="0.75">
  <stop offset="0" stop-color="#fdf9ef"/>
  <stop offset="0.6" stop-color="{PALETTE['paper']}"/>
  <stop offset="1" stop-color="{PALETTE['paper_edge']}"/>
</radialGradient>""",
    # Washi: a faint cloudy mottle, brown where the paper is thicker, laid
    # over whatever the filter is applied to and clipped to its shape. The
    # noise is low in frequency and faint, which keeps the PNGs small; the
    # fibres are drawn as strokes (pieces.fibres).
    "washi": """
<filter id="washi" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.012 0.022" numOctaves="2" seed="11" result="cloud"/>
  <feColorMatrix in="cloud" type="matrix" result="stain"
    values="0 0 0 0 0.60  0 0 0 0 0.47  0 0 0 0 0.28  0.4 0 0 0 -0.17"/>
  <feComposite in="stain" in2="SourceGraphic" operator="in" result="mottle"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="mottle"/></feMerge>
</filter>""",
    # The soft shadow a piece casts on the room below it.
    "shadow": """
<filter id="shadow" x="-10%" y="-10%" width="120%" height="125%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="6"/>
  <feOffset dy="5" result="blur"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.55"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>""",
    # Waves (seigaiha) faintly woven into indigo grounds.
    "waves": f"""
<pattern id="waves" width="32" height="16" patternUnits="userSpaceOnUse">
  <g fill="none" stroke="{PALETTE['indigo_light']}" stroke-width="1.4" opacity="0.55">
    <path d="M0 16 a16 16 0 0 1 32 0 M6 16 a10 10 0 0 1 20 0 M12 16 a4 4 0 0 1 8 0"/>
    <path d="M-16 8 a16 16 0 0 1 32 0 M16 8 a16 16 0 0 1 32 0"/>
  </g>
</pattern>""",
    # Lacquer: the header and footer bands are a lacquered board under the
    # lamp, a shade brighter at the top and falling to the deep indigo below.
    "lacquer": f"""
<linearGradient id="lacquer" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="{PALETTE['indigo_light']}"/>
  <stop offset="0.18" stop-color="{PALETTE['indigo']}"/>
  <stop offset="1" stop-color="{PALETTE['indigo_base']}"/>
</linearGradient>""",
    # A recess cut into lacquer: darkest just inside its upper rim, where the
    # lamp does not reach. Applied to a shape, it keeps the shape's fill and
    # lays the inner shadow over it.
    "inset": f"""
<filter id="inset" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
  <feFlood flood-color="{PALETTE['indigo_base']}" result="ink"/>
  <feGaussianBlur in="SourceAlpha" stdDeviation="5"/>
  <feOffset dy="4" result="lit"/>
  <feComposite in="ink" in2="lit" operator="out" result="rim"/>
  <feComposite in="rim" in2="SourceAlpha" operator="in" result="shade"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/><feMergeNode in="shade"/></feMerge>
</filter>""",
    # Words on the night sky: a soft indigo halo under the letters keeps them
    # crisp where the sky is lighter near the moon.
    "halo": f"""
<filter id="halo" x="-20%" y="-40%" width="140%" height="180%">
  <feMorphology in="SourceAlpha" operator="dilate" radius="2" result="thick"/>
  <feGaussianBlur in="thick" stdDeviation="6" result="blur"/>
  <feFlood flood-color="{PALETTE['indigo_base']}" flood-opacity="0.9"/>
  <feComposite in2="blur" operator="in" result="shade"/>
  <feMerge><feMergeNode in="shade"/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>""",
    # Letters lit by the moon: white at the top, falling to pale gold.
    "moonlit": f"""
<linearGradient id="moonlit" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#fffdf6"/>
  <stop offset="0.55" stop-color="{PALETTE['paper']}"/>
  <stop offset="1" stop-color="{PALETTE['gold_light']}"/>
</linearGradient>""",
    # Ink stamped on paper soaks unevenly: the seal's edges are roughened.
    "stamp": """
<filter id="stamp" x="-10%" y="-10%" width="120%" height="120%">
  <feTurbulence type="fractalNoise" baseFrequency="0.35" numOctaves="2" seed="3" result="grain"/>
  <feDisplacementMap in="SourceGraphic" in2="grain" scale="2.5"/>
</filter>""",
}


def svg(width, height, body, uses):
    """A whole SVG document of the given size holding body, with the shared
    definitions it uses."""
    defs = "".join(_DEFS[name] for name in uses)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>{defs}\n</defs>\n{body}\n</svg>\n')

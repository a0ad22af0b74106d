#!/usr/bin/env python3
"""Writes the card album's SVG art: one flat illustration per card, the chapter icons and the album's
frames, packs and badges. Run from the repository root: python3 tools/art/album_art.py"""
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "ui", "art")
ICONS = os.path.join(ROOT, "atlas_collection_card_icon")
CARD = os.path.join(ROOT, "atlas_collection_card")

# Sky and ground of each chapter: Downtown, Main Street, Harbour, Rescue Team, Mountain Pass, City Nights.
SCENES = {
    1: ("#BFE8FF", "#7CC8F2", "#9AA6B8"),
    2: ("#FFE3B8", "#FFC27A", "#A9B4A0"),
    3: ("#C9F1FF", "#62C6E8", "#2E8FC9"),
    4: ("#FFD6CC", "#FF9E8A", "#8E97A8"),
    5: ("#D9F5E5", "#8FD6B0", "#6FA35A"),
    6: ("#3B3F8F", "#1E2159", "#2B2E52"),
}
# Chapter colours: tile, dark lip.
CHAPTER = {1: ("#2E9BEB", "#1C6DBA"), 2: ("#FF9F1C", "#C96E00"), 3: ("#1FC7B0", "#128A7A"),
           4: ("#EE4B3B", "#B8301F"), 5: ("#4CB82E", "#2F8A1B"), 6: ("#9B5CF6", "#6A35C2")}


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


def slice_json(folder, name, border):
    with open(os.path.join(folder, name + ".json"), "w") as f:
        f.write('{"border": {"left": %d, "bottom": %d, "right": %d, "top": %d}}\n' % border)


# ---- drawing pieces (220 x 260 picture, ground at y 200) ----

def wheel(x, y, r=16):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#2B3A67"/><circle cx="{x}" cy="{y}" r="{r*0.45:.1f}" '
            f'fill="#D8DEE9"/>')


def car(color, dark, x=110, y=196, w=150, roof=0.55, extra=""):
    left = x - w / 2
    body = (f'<rect x="{left}" y="{y-46}" width="{w}" height="34" rx="14" fill="{dark}"/>'
            f'<rect x="{left}" y="{y-50}" width="{w}" height="34" rx="14" fill="{color}"/>'
            f'<path d="M{left+w*0.2} {y-48} L{left+w*0.32} {y-48-w*0.22*roof*1.6} L{left+w*0.72} '
            f'{y-48-w*0.22*roof*1.6} L{left+w*0.86} {y-48} Z" fill="{color}"/>'
            f'<path d="M{left+w*0.27} {y-50} L{left+w*0.35} {y-44-w*0.22*roof*1.6} L{left+w*0.51} '
            f'{y-44-w*0.22*roof*1.6} L{left+w*0.51} {y-50} Z" fill="#DFF4FF"/>'
            f'<path d="M{left+w*0.55} {y-50} L{left+w*0.55} {y-44-w*0.22*roof*1.6} L{left+w*0.69} '
            f'{y-44-w*0.22*roof*1.6} L{left+w*0.80} {y-50} Z" fill="#DFF4FF"/>'
            f'<rect x="{left+w-14}" y="{y-40}" width="10" height="8" rx="3" fill="#FFF3A0"/>'
            f'<rect x="{left+4}" y="{y-40}" width="9" height="8" rx="3" fill="#FF6B5A"/>')
    return body + extra + wheel(left + w * 0.24, y - 12) + wheel(left + w * 0.76, y - 12)


def boxy(color, dark, x=110, y=196, w=170, h=80, cab=0.3, windows=3, extra=""):
    left = x - w / 2
    s = (f'<rect x="{left}" y="{y-h-12}" width="{w}" height="{h}" rx="12" fill="{dark}"/>'
         f'<rect x="{left}" y="{y-h-16}" width="{w}" height="{h}" rx="12" fill="{color}"/>')
    win_w = (w - 24) / windows - 8
    for i in range(windows):
        s += (f'<rect x="{left+12+i*(win_w+8)}" y="{y-h-6}" width="{win_w:.1f}" height="{h*0.34:.1f}" rx="5" '
              f'fill="#DFF4FF"/>')
    return s + extra + wheel(left + w * 0.2, y - 12) + wheel(left + w * 0.8, y - 12)


def star(cx, cy, r, fill, stroke=""):
    import math
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{cx + rr*math.cos(a):.1f},{cy + rr*math.sin(a):.1f}")
    st = f' stroke="{stroke}" stroke-width="5" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"{st}/>'


def sun(x=170, y=56, r=22, color="#FFD54A"):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{color}"/>'


def cloud(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})" fill="#FFFFFF" opacity="0.9">'
            f'<circle cx="0" cy="0" r="14"/><circle cx="16" cy="-6" r="18"/><circle cx="34" cy="0" r="13"/>'
            f'<rect x="0" y="0" width="34" height="13"/></g>')


def building(x, y_base, w, h, color, lit="#FFF3A0", rows=4, cols=3):
    s = f'<rect x="{x}" y="{y_base-h}" width="{w}" height="{h}" rx="4" fill="{color}"/>'
    cw, ch = (w - 10) / cols, (h - 14) / rows
    for r in range(rows):
        for c in range(cols):
            s += (f'<rect x="{x+6+c*cw:.1f}" y="{y_base-h+8+r*ch:.1f}" width="{cw-5:.1f}" height="{ch-6:.1f}" '
                  f'rx="2" fill="{lit}"/>')
    return s


# One subject per card, by row id.
def subject(card):
    c = {
        101: lambda: car("#EE4B3B", "#B8301F", roof=0.35),
        102: lambda: (f'<rect x="150" y="60" width="8" height="110" fill="#767D89"/>'
                      f'<rect x="128" y="44" width="52" height="28" rx="6" fill="#FFC22E" stroke="#2B3A67" stroke-width="4"/>'
                      f'<text x="154" y="65" font-family="DejaVu Sans" font-weight="bold" font-size="16" text-anchor="middle" fill="#2B3A67">TAXI</text>'
                      + car("#FFC22E", "#D98C0B", x=90, w=130,
                            extra='<rect x="70" y="118" width="40" height="12" rx="3" fill="#2B3A67"/>')),
        103: lambda: (f'<rect x="40" y="150" width="110" height="12" rx="4" fill="#A0673A"/>'
                      f'<rect x="48" y="162" width="8" height="30" fill="#6B4226"/><rect x="134" y="162" width="8" height="30" fill="#6B4226"/>'
                      f'<rect x="30" y="70" width="130" height="8" rx="4" fill="#2E9BEB"/>'
                      f'<rect x="36" y="78" width="6" height="80" fill="#767D89"/><rect x="148" y="78" width="6" height="80" fill="#767D89"/>'
                      f'<rect x="172" y="60" width="6" height="134" fill="#767D89"/>'
                      f'<circle cx="175" cy="56" r="22" fill="#4CB82E" stroke="#FFFFFF" stroke-width="4"/>'
                      f'<text x="175" y="63" font-family="DejaVu Sans" font-weight="bold" font-size="20" text-anchor="middle" fill="#FFFFFF">B</text>'),
        104: lambda: (f'<rect x="103" y="120" width="14" height="76" fill="#767D89"/>'
                      f'<rect x="78" y="46" width="64" height="84" rx="20" fill="#2E9BEB" stroke="#1C6DBA" stroke-width="5"/>'
                      f'<rect x="90" y="62" width="40" height="30" rx="6" fill="#DFF4FF"/>'
                      f'<path d="M110 86 L110 70 L122 78" stroke="#EE4B3B" stroke-width="4" fill="none"/>'
                      f'<rect x="102" y="104" width="16" height="6" rx="3" fill="#2B3A67"/>'),
        105: lambda: boxy("#FF8FB8", "#D9578A", windows=2, extra=(
                      '<polygon points="150,60 166,100 134,100" fill="#E8B36A"/>'
                      '<circle cx="150" cy="56" r="16" fill="#FFF6E5"/><circle cx="144" cy="48" r="10" fill="#FF8FB8"/>')),
        106: lambda: car("#FFC22E", "#D98C0B", roof=0.45, extra=star(110, 60, 22, "#FFF3A0", "#D98C0B")),
        201: lambda: (f'<path d="M20 40 L200 40" stroke="#2B3A67" stroke-width="3"/><path d="M110 40 L110 70" stroke="#2B3A67" stroke-width="3"/>'
                      + boxy("#4CB82E", "#2F8A1B", w=186, h=96, windows=4)),
        202: lambda: (f'<g fill="none" stroke="#2B3A67" stroke-width="7"><circle cx="62" cy="160" r="30"/><circle cx="158" cy="160" r="30"/></g>'
                      f'<path d="M62 160 L96 110 L140 110 L158 160 M96 110 L110 160 L140 110 M90 98 L106 98 M140 110 L146 92 L160 92" '
                      f'stroke="#EE4B3B" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'),
        203: lambda: (f'<rect x="46" y="70" width="128" height="122" rx="8" fill="#2E9BEB"/>'
                      f'<path d="M36 70 L184 70 L170 40 L50 40 Z" fill="#EE4B3B"/>'
                      f'<path d="M50 40 L70 70 M90 40 L100 70 M130 40 L120 70 M170 40 L150 70" stroke="#FFFFFF" stroke-width="6"/>'
                      f'<rect x="58" y="84" width="104" height="60" rx="4" fill="#FFF6E5"/>'
                      f'<rect x="66" y="92" width="26" height="34" fill="#FFC22E"/><rect x="98" y="92" width="26" height="34" fill="#9B5CF6"/>'
                      f'<rect x="130" y="92" width="24" height="34" fill="#4CB82E"/>'),
        204: lambda: (f'<rect x="60" y="178" width="100" height="16" rx="4" fill="#D95F00"/>'
                      f'<path d="M80 178 L104 50 L116 50 L140 178 Z" fill="#FF9F1C"/>'
                      f'<path d="M93 110 L127 110 L132 136 L88 136 Z M99 78 L121 78 L124 94 L96 94 Z" fill="#FFFFFF"/>'),
        205: lambda: (f'<circle cx="100" cy="70" r="24" fill="#F2C59B"/><path d="M76 62 Q100 30 124 62 Z" fill="#6B4226"/>'
                      f'<rect x="76" y="96" width="48" height="70" rx="16" fill="#9B5CF6"/>'
                      f'<ellipse cx="118" cy="146" rx="26" ry="20" fill="#E8B36A" stroke="#A0673A" stroke-width="4"/>'
                      f'<rect x="136" y="96" width="8" height="52" fill="#A0673A" transform="rotate(35 140 122)"/>'
                      f'<path d="M168 50 L168 84 M168 50 L184 46 L184 78" stroke="#2B3A67" stroke-width="5" fill="none"/>'
                      f'<circle cx="162" cy="86" r="7" fill="#2B3A67"/><circle cx="178" cy="80" r="7" fill="#2B3A67"/>'),
        206: lambda: car("#7FE3F0", "#1FC7B0", roof=0.4, extra=(
                      star(70, 70, 10, "#FFFFFF") + star(150, 56, 14, "#FFFFFF"))),
        301: lambda: (f'<path d="M30 150 L190 150 L170 186 L50 186 Z" fill="#FFFFFF" stroke="#2B3A67" stroke-width="4"/>'
                      f'<rect x="62" y="112" width="96" height="38" rx="6" fill="#EE4B3B"/>'
                      f'<rect x="72" y="120" width="18" height="14" rx="3" fill="#DFF4FF"/><rect x="100" y="120" width="18" height="14" rx="3" fill="#DFF4FF"/><rect x="128" y="120" width="18" height="14" rx="3" fill="#DFF4FF"/>'
                      f'<rect x="120" y="80" width="18" height="32" fill="#2B3A67"/>'
                      f'<path d="M20 196 Q45 186 70 196 T120 196 T170 196 T220 196" stroke="#FFFFFF" stroke-width="5" fill="none"/>'),
        302: lambda: (f'<path d="M40 110 Q100 50 160 110 Q100 170 40 110 Z" fill="#FF9F1C"/>'
                      f'<path d="M156 110 L196 80 L196 140 Z" fill="#FF9F1C"/><circle cx="72" cy="102" r="7" fill="#2B3A67"/>'
                      f'<path d="M100 86 Q110 110 100 134" stroke="#D95F00" stroke-width="4" fill="none"/>'
                      f'<rect x="30" y="160" width="160" height="32" rx="8" fill="#A0673A"/>'),
        303: lambda: (f'<path d="M86 194 L96 70 L124 70 L134 194 Z" fill="#FFFFFF"/>'
                      f'<path d="M90 150 L130 150 L132 170 L88 170 Z M93 104 L127 104 L128 122 L92 122 Z" fill="#EE4B3B"/>'
                      f'<rect x="90" y="52" width="40" height="20" rx="4" fill="#FFC22E"/><path d="M86 52 L110 30 L134 52 Z" fill="#EE4B3B"/>'
                      f'<path d="M130 60 L200 40 L200 80 Z" fill="#FFF3A0" opacity="0.8"/>'),
        304: lambda: (f'<circle cx="110" cy="56" r="14" fill="none" stroke="#2B3A67" stroke-width="8"/>'
                      f'<rect x="104" y="68" width="12" height="110" fill="#2B3A67"/><rect x="80" y="86" width="60" height="10" rx="5" fill="#2B3A67"/>'
                      f'<path d="M50 140 Q60 190 110 188 Q160 190 170 140" stroke="#2B3A67" stroke-width="10" fill="none" stroke-linecap="round"/>'
                      f'<path d="M40 150 L50 132 L62 148 Z M180 150 L170 132 L158 148 Z" fill="#2B3A67"/>'),
        305: lambda: (f'<circle cx="110" cy="94" r="34" fill="#F2C59B"/>'
                      f'<path d="M70 66 L150 66 L142 46 L78 46 Z" fill="#FFFFFF" stroke="#2B3A67" stroke-width="4"/>'
                      f'<rect x="74" y="62" width="72" height="10" fill="#2E9BEB"/>'
                      f'<circle cx="98" cy="92" r="4" fill="#2B3A67"/><circle cx="122" cy="92" r="4" fill="#2B3A67"/>'
                      f'<path d="M98 110 Q110 120 122 110" stroke="#2B3A67" stroke-width="4" fill="none"/>'
                      f'<path d="M66 196 L76 136 L144 136 L154 196 Z" fill="#FFFFFF"/><path d="M90 136 L110 160 L130 136 Z" fill="#2E9BEB"/>'),
        306: lambda: car("#FFFFFF", "#C7CED9", w=190, roof=0.3, extra=star(110, 62, 12, "#FFC22E")),
        401: lambda: (f'<rect x="30" y="80" width="160" height="114" rx="6" fill="#EE4B3B"/>'
                      f'<path d="M22 84 L110 40 L198 84 Z" fill="#B8301F"/>'
                      f'<rect x="52" y="116" width="50" height="78" rx="4" fill="#FFF6E5"/><rect x="118" y="116" width="50" height="78" rx="4" fill="#FFF6E5"/>'
                      f'<path d="M52 136 L102 136 M52 156 L102 156 M52 176 L102 176 M118 136 L168 136 M118 156 L168 156 M118 176 L168 176" stroke="#C7CED9" stroke-width="3"/>'
                      f'<circle cx="110" cy="70" r="12" fill="#FFC22E"/>'),
        402: lambda: boxy("#EE4B3B", "#B8301F", w=186, h=74, windows=2, extra=(
                      '<path d="M30 98 L180 78" stroke="#C7CED9" stroke-width="8"/><path d="M44 92 L44 104 M74 88 L74 100 M104 84 L104 96 M134 80 L134 92 M164 76 L164 88" stroke="#C7CED9" stroke-width="4"/>'
                      '<rect x="96" y="90" width="24" height="10" rx="3" fill="#2E9BEB"/>')),
        403: lambda: boxy("#FFFFFF", "#C7CED9", w=180, h=90, windows=2, extra=(
                      '<rect x="118" y="126" width="40" height="12" fill="#EE4B3B"/><rect x="132" y="112" width="12" height="40" fill="#EE4B3B"/>'
                      '<rect x="40" y="82" width="30" height="10" rx="3" fill="#EE4B3B"/><rect x="70" y="82" width="30" height="10" rx="3" fill="#2E9BEB"/>')),
        404: lambda: car("#FFFFFF", "#2B3A67", roof=0.45, extra=(
                      '<rect x="36" y="148" width="148" height="10" fill="#2B3A67"/>'
                      '<rect x="94" y="92" width="14" height="10" rx="3" fill="#EE4B3B"/><rect x="112" y="92" width="14" height="10" rx="3" fill="#2E9BEB"/>')),
        405: lambda: boxy("#FF9F1C", "#C96E00", x=84, w=120, h=74, windows=1, extra=(
                      '<path d="M140 120 L196 70 L202 76 L150 126 Z" fill="#767D89"/>'
                      '<path d="M198 76 L198 120 Q198 132 186 132" stroke="#2B3A67" stroke-width="5" fill="none"/>'
                      '<rect x="64" y="96" width="40" height="10" rx="3" fill="#FFC22E"/>')),
        406: lambda: (f'<ellipse cx="100" cy="120" rx="60" ry="38" fill="#EE4B3B"/>'
                      f'<path d="M150 112 L200 104 L200 120 L152 132 Z" fill="#EE4B3B"/><rect x="194" y="90" width="8" height="40" rx="3" fill="#2B3A67"/>'
                      f'<path d="M60 108 Q80 84 110 90 L110 122 L56 122 Z" fill="#DFF4FF"/>'
                      f'<rect x="96" y="72" width="8" height="12" fill="#2B3A67"/><rect x="24" y="66" width="152" height="8" rx="4" fill="#2B3A67"/>'
                      f'<path d="M70 158 L66 176 M130 158 L134 176 M50 178 L150 178" stroke="#2B3A67" stroke-width="6" stroke-linecap="round"/>'
                      f'<rect x="90" y="124" width="22" height="8" fill="#FFFFFF"/><rect x="97" y="117" width="8" height="22" fill="#FFFFFF"/>'),
        501: lambda: (f'<path d="M0 190 L60 80 L110 150 L160 60 L220 190 Z" fill="#8C9BB0"/>'
                      f'<path d="M60 80 L45 108 L75 108 Z M160 60 L140 96 L180 96 Z" fill="#FFFFFF"/>'
                      f'<path d="M80 260 Q110 200 104 190 Q98 180 120 170" stroke="#2B3A67" stroke-width="26" fill="none"/>'
                      f'<path d="M80 260 Q110 200 104 190 Q98 180 120 170" stroke="#FFF6E5" stroke-width="3" stroke-dasharray="8 8" fill="none"/>'),
        502: lambda: boxy("#FFF6E5", "#C7CED9", w=186, h=86, windows=3, extra=(
                      '<rect x="17" y="138" width="186" height="14" fill="#4CB82E"/>'
                      '<rect x="40" y="78" width="110" height="10" rx="4" fill="#A0673A"/>')),
        503: lambda: (f'<path d="M60 186 L160 166 M60 166 L160 186" stroke="#A0673A" stroke-width="14" stroke-linecap="round"/>'
                      f'<path d="M110 170 Q66 130 100 70 Q104 104 120 100 Q116 80 130 60 Q160 120 110 170 Z" fill="#FF9F1C"/>'
                      f'<path d="M110 168 Q90 140 108 110 Q114 132 126 128 Q134 150 110 168 Z" fill="#FFD54A"/>'),
        504: lambda: (f'<path d="M0 196 L0 110 Q110 10 220 110 L220 196 Z" fill="#8C9BB0"/>'
                      f'<path d="M50 196 L50 130 Q110 70 170 130 L170 196 Z" fill="#2B3A67"/>'
                      f'<rect x="30" y="150" width="160" height="10" fill="#FFC22E"/>'
                      f'<path d="M50 150 L50 160 M90 150 L90 160 M130 150 L130 160 M170 150 L170 160" stroke="#EE4B3B" stroke-width="14"/>'),
        505: lambda: boxy("#FF9F1C", "#C96E00", x=124, w=140, h=80, windows=2, extra=(
                      '<path d="M10 196 L20 120 L54 150 L54 190 Z" fill="#C7CED9" stroke="#767D89" stroke-width="4"/>'
                      '<circle cx="40" cy="60" r="5" fill="#FFFFFF"/><circle cx="80" cy="40" r="4" fill="#FFFFFF"/><circle cx="170" cy="50" r="5" fill="#FFFFFF"/>')),
        506: lambda: (f'<rect x="10" y="186" width="200" height="8" fill="#6B4226"/>'
                      + boxy("#2E9BEB", "#1C6DBA", x=130, w=150, h=70, windows=3)
                      + f'<rect x="16" y="104" width="46" height="76" rx="10" fill="#EE4B3B"/><rect x="26" y="84" width="16" height="24" fill="#2B3A67"/>'
                      + wheel(38, 180, 14)),
        601: lambda: (building(16, 196, 50, 130, "#2B2E52") + building(76, 196, 60, 160, "#3B3F8F", rows=5)
                      + building(146, 196, 58, 110, "#2B2E52") + f'<circle cx="180" cy="40" r="16" fill="#FFF3A0"/>'
                      + star(40, 40, 6, "#FFFFFF") + star(120, 22, 5, "#FFFFFF")),
        602: lambda: (f'<rect x="30" y="56" width="160" height="90" rx="18" fill="#1E2159" stroke="#FF4D6D" stroke-width="7"/>'
                      f'<text x="110" y="116" font-family="DejaVu Sans" font-weight="bold" font-size="42" text-anchor="middle" fill="#7FE3F0">OPEN</text>'
                      f'<path d="M70 146 L70 194 M150 146 L150 194" stroke="#767D89" stroke-width="6"/>'),
        603: lambda: boxy("#3B3F8F", "#1E2159", w=190, h=96, windows=4, extra=(
                      '<rect x="22" y="86" width="180" height="2" fill="#FFF3A0"/>'
                      '<path d="M200 150 L220 140 L220 170 Z" fill="#FFF3A0" opacity="0.7"/>')),
        604: lambda: (f'<rect x="30" y="40" width="160" height="96" rx="6" fill="#FFFFFF" stroke="#C7CED9" stroke-width="6"/>'
                      f'<path d="M60 120 L90 80 L110 104 L130 86 L160 120 Z" fill="#9B5CF6"/><circle cx="150" cy="66" r="10" fill="#FFC22E"/>'
                      f'<rect x="104" y="136" width="12" height="40" fill="#767D89"/>'
                      + car("#EE4B3B", "#B8301F", x=60, w=90) + car("#4CB82E", "#2F8A1B", x=164, w=90)),
        605: lambda: (f'<path d="M96 196 L104 70 L116 70 L124 196 Z" fill="#C7CED9"/>'
                      f'<ellipse cx="110" cy="80" rx="30" ry="14" fill="#2E9BEB"/><rect x="106" y="20" width="8" height="50" fill="#C7CED9"/>'
                      f'<circle cx="110" cy="20" r="5" fill="#FF4D6D"/>'
                      + building(20, 196, 50, 70, "#2B2E52", rows=3, cols=2) + building(150, 196, 50, 90, "#2B2E52", rows=3, cols=2)),
        606: lambda: car("#9B5CF6", "#6A35C2", w=180, roof=0.25, extra=(
                      '<rect x="150" y="118" width="34" height="8" rx="3" fill="#6A35C2"/><path d="M60 140 L150 140" stroke="#FFFFFF" stroke-width="6"/>'
                      + star(110, 70, 20, "#7FE3F0", "#FFFFFF"))),
    }
    return c[card]()


def card_picture(card):
    chapter = card // 100
    top, bottom, ground = SCENES[chapter]
    gid = f"sky{card}"
    back = sun() + cloud(30, 50) + cloud(120, 34, 0.7) if chapter != 6 else ""
    body = (f'<rect x="0" y="0" width="220" height="260" rx="20" fill="url(#{gid})"/>' + back
            + f'<rect x="0" y="196" width="220" height="64" fill="{ground}"/>'
            + f'<g clip-path="url(#clip{card})">{subject(card)}</g>'
            + f'<rect x="0" y="0" width="220" height="260" rx="20" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="4"/>')
    defs = grad(gid, top, bottom) + f'<clipPath id="clip{card}"><rect width="220" height="260" rx="20"/></clipPath>'
    return svg(220, 260, body, defs)


def chapter_icon(n):
    main, dark = CHAPTER[n]
    card = n * 100 + 1 if n != 4 else 402
    return svg(220, 220, f'<circle cx="110" cy="116" r="100" fill="{dark}"/><circle cx="110" cy="110" r="100" fill="{main}"/>'
               f'<g transform="translate(20 10) scale(0.82)"><g clip-path="url(#c)">{subject(card)}</g></g>'
               f'<circle cx="110" cy="110" r="100" fill="none" stroke="#FFFFFF" stroke-width="8"/>',
               '<clipPath id="c"><circle cx="110" cy="130" r="118"/></clipPath>')


def panel(w, h, main, dark, rx=36, light=None):
    light = light or "#FFFFFF"
    return svg(w, h, f'<rect x="0" y="8" width="{w}" height="{h-8}" rx="{rx}" fill="{dark}"/>'
               f'<rect x="0" y="0" width="{w}" height="{h-8}" rx="{rx}" fill="url(#p)"/>'
               f'<rect x="6" y="6" width="{w-12}" height="{h-20}" rx="{rx-6}" fill="none" stroke="{light}" stroke-opacity="0.6" stroke-width="4"/>',
               grad("p", light if light != "#FFFFFF" else "#FFFFFF", main).replace('stop-color="#FFFFFF"', 'stop-color="#FFFFFF" stop-opacity="0.0"', 0)
               if False else grad("p", lighten(main), main))


def lighten(hexcolor, k=0.35):
    r, g, b = (int(hexcolor[i:i+2], 16) for i in (1, 3, 5))
    r, g, b = (int(v + (255 - v) * k) for v in (r, g, b))
    return f"#{r:02X}{g:02X}{b:02X}"


def pack(color, dark):
    return svg(260, 340,
               f'<rect x="14" y="22" width="232" height="310" rx="26" fill="{dark}"/>'
               f'<rect x="14" y="14" width="232" height="306" rx="26" fill="url(#g)" stroke="#FFFFFF" stroke-width="7"/>'
               f'<path d="M14 70 L246 70" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="5" stroke-dasharray="12 10"/>'
               f'<circle cx="130" cy="190" r="74" fill="#FFFFFF" opacity="0.25"/>' + star(130, 190, 62, "#FFFFFF", dark)
               + f'<path d="M40 40 Q60 26 90 30" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="8" fill="none" stroke-linecap="round"/>',
               grad("g", lighten(color), color))


def chest(opened):
    lid = ('<path d="M30 110 L230 110 L214 40 Q130 0 46 40 Z" fill="url(#w)" stroke="#6B4226" stroke-width="6"/>'
           '<rect x="118" y="80" width="24" height="34" rx="6" fill="#FFC22E" stroke="#D98C0B" stroke-width="4"/>')
    if opened:
        lid = ('<g transform="rotate(-24 30 110)">' + lid + '</g>'
               '<ellipse cx="130" cy="116" rx="92" ry="20" fill="#FFF3A0"/>' + star(130, 80, 36, "#FFD54A", "#FFFFFF"))
    return svg(260, 260, f'<rect x="30" y="110" width="200" height="120" rx="12" fill="url(#w)" stroke="#6B4226" stroke-width="6"/>'
               f'<rect x="30" y="150" width="200" height="16" fill="#FFC22E"/><rect x="112" y="130" width="36" height="50" rx="6" fill="#FFC22E" stroke="#D98C0B" stroke-width="4"/>'
               + lid, grad("w", "#D99A5B", "#A0673A"))


def main():
    cards = [c * 100 + p for c in range(1, 7) for p in range(1, 7)]
    for card in cards:
        write(ICONS, f"ui_card_{card // 100}_{card % 100}", card_picture(card))
    for n in range(1, 7):
        main_c, dark = CHAPTER[n]
        write(CARD, f"ui_collectioncard_chapter{n}", chapter_icon(n))
        write(CARD, f"ui_collectioncard_item_bg{n}", panel(300, 380, main_c, dark))
        slice_json(CARD, f"ui_collectioncard_item_bg{n}", (48, 56, 48, 48))
        write(CARD, f"ui_collectioncard_collect_bg{n}", panel(300, 300, lighten(main_c, 0.6), main_c))
        slice_json(CARD, f"ui_collectioncard_collect_bg{n}", (48, 56, 48, 48))
        write(CARD, f"ui_collectioncard_title{n}", svg(400, 120,
              f'<path d="M0 30 L40 30 L40 110 L20 96 L0 110 Z M400 30 L360 30 L360 110 L380 96 L400 110 Z" fill="{dark}"/>'
              f'<rect x="24" y="8" width="352" height="92" rx="20" fill="{dark}"/><rect x="24" y="0" width="352" height="92" rx="20" fill="url(#g)"/>',
              grad("g", lighten(main_c), main_c)))
        slice_json(CARD, f"ui_collectioncard_title{n}", (60, 30, 60, 30))
    for skin, (c, d) in {"green": ("#4CB82E", "#2F8A1B"), "blue": ("#2E9BEB", "#1C6DBA"), "purple": ("#9B5CF6", "#6A35C2"),
                         "yellow": ("#FFC22E", "#D98C0B"), "rad": ("#EE4B3B", "#B8301F")}.items():
        write(CARD, f"ui_collectioncard_pack_{skin}", pack(c, d))
    write(CARD, "ui_collectioncard_chest", chest(False))
    write(CARD, "ui_collectioncard_chest_open", chest(True))
    write(CARD, "ui_coin_2", svg(155, 128, '<ellipse cx="70" cy="74" rx="56" ry="50" fill="#D98C0B"/><ellipse cx="70" cy="66" rx="56" ry="50" fill="url(#g)"/>'
          '<ellipse cx="70" cy="66" rx="38" ry="33" fill="none" stroke="#D98C0B" stroke-width="6"/>'
          '<ellipse cx="104" cy="60" rx="40" ry="36" fill="#D98C0B"/><ellipse cx="104" cy="54" rx="40" ry="36" fill="url(#g)"/>'
          '<ellipse cx="104" cy="54" rx="26" ry="23" fill="none" stroke="#D98C0B" stroke-width="5"/>', grad("g", "#FFE58A", "#FFC22E")))
    write(CARD, "ui_collectioncard_btn1", panel(300, 120, "#4CB82E", "#2F8A1B"))
    slice_json(CARD, "ui_collectioncard_btn1", (44, 50, 44, 44))
    write(CARD, "ui_collectioncard_btn2", panel(300, 120, "#A3AAB5", "#767D89"))
    slice_json(CARD, "ui_collectioncard_btn2", (44, 50, 44, 44))
    write(CARD, "ui_collectioncard_card_frame", svg(240, 300, '<rect x="0" y="8" width="240" height="292" rx="26" fill="#D98C0B"/>'
          '<rect x="0" y="0" width="240" height="292" rx="26" fill="#FFF6E5" stroke="#FFC22E" stroke-width="8"/>'))
    write(CARD, "ui_collectioncard_card_back", svg(240, 300, '<rect x="0" y="8" width="240" height="292" rx="26" fill="#4A5A8C"/>'
          '<rect x="0" y="0" width="240" height="292" rx="26" fill="url(#g)" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="6"/>'
          '<circle cx="120" cy="120" r="54" fill="#FFFFFF" opacity="0.15"/>'
          '<text x="120" y="148" font-family="DejaVu Sans" font-weight="bold" font-size="84" text-anchor="middle" fill="#FFFFFF" opacity="0.7">?</text>',
          grad("g", "#8C9BD0", "#4A5A8C")))
    write(CARD, "ui_collectioncard_star_on", svg(64, 64, star(32, 34, 28, "#FFC22E", "#D98C0B")))
    write(CARD, "ui_collectioncard_star_off", svg(64, 64, star(32, 34, 28, "#C7CED9", "#767D89")))
    write(CARD, "ui_collectioncard_star_big", svg(128, 128, star(64, 68, 58, "url(#g)", "#D98C0B"), grad("g", "#FFE58A", "#FFC22E")))
    write(CARD, "ui_collectioncard_burst", svg(200, 200, "".join(
          f'<path d="M100 100 L{100+95*__import__("math").cos(a*0.5236):.1f} {100+95*__import__("math").sin(a*0.5236):.1f} L{100+95*__import__("math").cos(a*0.5236+0.2):.1f} {100+95*__import__("math").sin(a*0.5236+0.2):.1f} Z" fill="#FFF3A0" opacity="0.8"/>'
          for a in range(12)) + '<circle cx="100" cy="100" r="36" fill="#FFFFFF" opacity="0.8"/>'))
    write(CARD, "ui_collectioncard_check", svg(96, 96, '<circle cx="48" cy="52" r="42" fill="#2F8A1B"/><circle cx="48" cy="48" r="42" fill="#4CB82E" stroke="#FFFFFF" stroke-width="5"/>'
          '<path d="M28 48 L42 62 L68 34" stroke="#FFFFFF" stroke-width="10" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'))
    write(CARD, "ui_collectioncard_top_bg", svg(1080, 420, '<rect width="1080" height="420" fill="url(#g)"/>'
          + "".join(star(80 + i * 140, 60 + (i % 3) * 40, 14, "#FFFFFF") for i in range(8))
          + '<path d="M0 380 Q270 420 540 380 T1080 380 L1080 420 L0 420 Z" fill="#FFF6E5"/>', grad("g", "#6A35C2", "#2E9BEB")))
    write(CARD, "ui_collectioncard_page_bg", svg(1080, 1920, '<rect width="1080" height="1920" fill="url(#g)"/>'
          + "".join(f'<circle cx="{(i*137)%1080}" cy="{(i*263)%1920}" r="{20+(i%4)*12}" fill="#FFFFFF" opacity="0.08"/>' for i in range(30)),
          grad("g", "#FFF6E5", "#F3DFBC")))
    write(CARD, "ui_collectioncard_lock", svg(160, 160, '<rect x="30" y="70" width="100" height="80" rx="16" fill="#D98C0B"/>'
          '<rect x="30" y="64" width="100" height="80" rx="16" fill="#FFC22E"/>'
          '<path d="M52 66 L52 46 Q80 10 108 46 L108 66" stroke="#767D89" stroke-width="14" fill="none"/>'
          '<circle cx="80" cy="100" r="12" fill="#2B3A67"/><rect x="75" y="104" width="10" height="22" rx="4" fill="#2B3A67"/>'))
    write(CARD, "ui_collectioncard_arrow", svg(100, 140, '<path d="M26 14 L86 70 L26 126" stroke="#1C6DBA" stroke-width="30" fill="none" stroke-linecap="round" stroke-linejoin="round" transform="translate(0 5)"/>'
          '<path d="M26 14 L86 70 L26 126" stroke="#FFFFFF" stroke-width="30" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
          '<path d="M26 14 L86 70 L26 126" stroke="#2E9BEB" stroke-width="16" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'))
    write(CARD, "ui_collectioncard_clock", svg(64, 64, '<circle cx="32" cy="34" r="27" fill="#1C6DBA"/><circle cx="32" cy="32" r="27" fill="#FFFFFF"/>'
          '<circle cx="32" cy="32" r="21" fill="#DFF4FF"/><path d="M32 18 L32 33 L42 39" stroke="#2B3A67" stroke-width="5" fill="none" stroke-linecap="round"/>'))
    write(CARD, "ui_collectioncard_gift", svg(160, 160, '<rect x="20" y="62" width="120" height="86" rx="10" fill="#B8301F"/><rect x="20" y="58" width="120" height="84" rx="10" fill="#EE4B3B"/>'
          '<rect x="12" y="40" width="136" height="34" rx="8" fill="#FF6B5A"/><rect x="68" y="40" width="24" height="104" fill="#FFC22E"/>'
          '<path d="M80 40 Q50 0 40 24 Q36 40 80 40 Q110 0 120 24 Q124 40 80 40" fill="#FFC22E" stroke="#D98C0B" stroke-width="4"/>'))


if __name__ == "__main__":
    main()

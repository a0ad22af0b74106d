#!/usr/bin/env python3
"""Writes temple gold's art (content/ui/art/atlas_temple) and its window layouts
(content/ui/Prefabs/UI/TempleGold). Run from the repository root; the output is committed."""
import json
import math
import os

ART = "content/ui/art/atlas_temple"
PREFABS = "content/ui/Prefabs/UI/TempleGold"
SHOW = [10, 8, 8, 8, 8, 6, 6, 5, 4]  # avatars per stage, the player included


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(content)


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{d}{body}\n</svg>\n'


def grad(gid, top, bottom, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def sliced(name, border):
    write(f"{ART}/{name}.json", json.dumps({"border": border}) + "\n")


# ---- art ----

def background():
    w, h = 1080, 1920
    defs = grad("sky", "#2E7D6B", "#123D3A") + grad("stone", "#8C7A5B", "#5E4E36")
    body = [f'<rect width="{w}" height="{h}" fill="url(#sky)"/>']
    # Sun glow behind the top of the temple.
    body.append('<defs><radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFE9A8" stop-opacity="0.75"/>'
                '<stop offset="1" stop-color="#FFE9A8" stop-opacity="0"/></radialGradient></defs>')
    body.append(f'<circle cx="540" cy="520" r="520" fill="url(#sun)"/>')
    # Far jungle hills.
    body.append('<path d="M0 760 Q180 640 360 720 T720 700 T1080 680 V1920 H0 Z" fill="#1E5A4C" opacity="0.9"/>')
    body.append('<path d="M0 980 Q220 860 460 950 T900 900 T1080 920 V1920 H0 Z" fill="#17493F"/>')
    # A stepped temple silhouette.
    for i in range(9):
        sw = 1040 - i * 100
        y = 1760 - i * 150
        body.append(f'<rect x="{(w - sw) / 2}" y="{y}" width="{sw}" height="150" fill="url(#stone)" opacity="{0.35 + i * 0.03:.2f}"/>')
    # Vines hanging from the top corners.
    for x, s in ((40, 1), (1040, -1)):
        for k in range(4):
            x0 = x + s * k * 36
            body.append(f'<path d="M{x0} 0 Q{x0 + s * 30} {160 + k * 40} {x0 - s * 10} {300 + k * 70}" stroke="#2F8A1B" stroke-width="10" fill="none" stroke-linecap="round"/>')
            for j in range(4):
                ly = 60 + j * 70 + k * 15
                body.append(f'<ellipse cx="{x0 + s * 12}" cy="{ly}" rx="18" ry="9" fill="#4CB82E" transform="rotate({s * 35} {x0 + s * 12} {ly})"/>')
    write(f"{ART}/temple_bg.svg", svg(w, h, "".join(body), defs))


def stage(name, top, bottom, lip):
    w, h = 240, 76
    defs = grad("g", top, bottom)
    body = (f'<rect x="4" y="14" width="{w - 8}" height="{h - 18}" rx="12" fill="{lip}"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 22}" rx="12" fill="url(#g)" stroke="{lip}" stroke-width="4"/>'
            f'<rect x="20" y="10" width="{w - 40}" height="8" rx="4" fill="#FFFFFF" opacity="0.45"/>'
            + "".join(f'<rect x="{x}" y="30" width="4" height="22" fill="{lip}" opacity="0.35"/>' for x in (60, 120, 180)))
    write(f"{ART}/{name}.svg", svg(w, h, body, defs))
    sliced(name, {"left": 30, "bottom": 30, "right": 30, "top": 30})


def chest():
    body = ('<ellipse cx="80" cy="140" rx="70" ry="12" fill="#000000" opacity="0.25"/>'
            '<rect x="14" y="62" width="132" height="76" rx="10" fill="#8A4B12"/>'
            '<rect x="14" y="56" width="132" height="76" rx="10" fill="#B5651D" stroke="#6B3A0E" stroke-width="5"/>'
            '<path d="M14 66 Q80 -6 146 66 Z" fill="#C97A2A" stroke="#6B3A0E" stroke-width="5" stroke-linejoin="round"/>'
            '<rect x="70" y="20" width="20" height="112" fill="#FFC22E" stroke="#D98C0B" stroke-width="3"/>'
            '<rect x="62" y="72" width="36" height="30" rx="6" fill="#FFE066" stroke="#D98C0B" stroke-width="4"/>'
            '<circle cx="40" cy="40" r="14" fill="#FFE066" stroke="#D98C0B" stroke-width="3"/>'
            '<circle cx="118" cy="36" r="12" fill="#FFE066" stroke="#D98C0B" stroke-width="3"/>'
            '<circle cx="96" cy="28" r="10" fill="#FFF3A6" stroke="#D98C0B" stroke-width="3"/>'
            '<path d="M30 60 l6 -14 l6 14 l14 6 l-14 6 l-6 14 l-6 -14 l-14 -6 z" fill="#FFFFFF" opacity="0.9"/>')
    write(f"{ART}/temple_chest.svg", svg(160, 156, body))


def idol():
    # A golden temple mask: the event's emblem.
    body = ('<circle cx="80" cy="84" r="70" fill="#D98C0B"/>'
            '<circle cx="80" cy="78" r="70" fill="#FFC22E" stroke="#FFFFFF" stroke-width="5"/>'
            '<path d="M40 52 H120 L112 118 Q80 140 48 118 Z" fill="#FFE066" stroke="#B36A06" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M54 74 H74 V84 H54 Z M86 74 H106 V84 H86 Z" fill="#2B3A67"/>'
            '<path d="M68 104 H92" stroke="#B36A06" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M80 30 l10 18 h-20 z" fill="#EE4B3B" stroke="#B8301F" stroke-width="3"/>'
            '<ellipse cx="52" cy="40" rx="16" ry="8" fill="#FFFFFF" opacity="0.5" transform="rotate(-30 52 40)"/>')
    write(f"{ART}/temple_idol.svg", svg(160, 160, body))


def shadow():
    write(f"{ART}/temple_shadow.svg", svg(100, 30, '<ellipse cx="50" cy="15" rx="48" ry="13" fill="#000000"/>'))


def light_circle():
    defs = ('<radialGradient id="l" cx="0.5" cy="0.5" r="0.5"><stop offset="0.55" stop-color="#FFF3A6" stop-opacity="0"/>'
            '<stop offset="0.8" stop-color="#FFF3A6" stop-opacity="0.9"/><stop offset="1" stop-color="#FFC22E" stop-opacity="0"/></radialGradient>')
    write(f"{ART}/temple_light_circle.svg", svg(320, 320, '<circle cx="160" cy="160" r="158" fill="url(#l)"/>', defs))


def ribbon():
    defs = grad("g", "#FFD76B", "#E39A14")
    body = ('<path d="M6 30 H54 V110 H6 L28 70 Z" fill="#B36A06"/><path d="M354 30 H306 V110 H354 L332 70 Z" fill="#B36A06"/>'
            '<rect x="36" y="14" width="288" height="96" rx="18" fill="#B36A06"/>'
            '<rect x="36" y="8" width="288" height="92" rx="18" fill="url(#g)" stroke="#FFFFFF" stroke-width="4"/>'
            '<rect x="56" y="18" width="248" height="14" rx="7" fill="#FFFFFF" opacity="0.45"/>')
    write(f"{ART}/temple_ribbon.svg", svg(360, 120, body, defs))
    sliced("temple_ribbon", {"left": 80, "bottom": 40, "right": 80, "top": 40})


def pill(name, fill, edge):
    body = (f'<rect x="4" y="10" width="192" height="66" rx="33" fill="{edge}"/>'
            f'<rect x="4" y="4" width="192" height="66" rx="33" fill="{fill}" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="3"/>')
    write(f"{ART}/{name}.svg", svg(200, 80, body))
    sliced(name, {"left": 40, "bottom": 38, "right": 40, "top": 38})


def people():
    body = ''
    for cx, cy, r, col in ((40, 52, 20, "#9FC5FF"), (88, 52, 20, "#9FC5FF"), (64, 44, 24, "#FFFFFF")):
        body += (f'<circle cx="{cx}" cy="{cy - r}" r="{r * 0.6}" fill="{col}" stroke="#1C6DBA" stroke-width="4"/>'
                 f'<path d="M{cx - r} {cy + r + 20} Q{cx - r} {cy + 4} {cx} {cy + 4} Q{cx + r} {cy + 4} {cx + r} {cy + r + 20} Z" fill="{col}" stroke="#1C6DBA" stroke-width="4"/>')
    write(f"{ART}/temple_people.svg", svg(128, 128, body))


def step_badge():
    body = ('<path d="M12 100 H116 V84 H98 V64 H80 V44 H48 V64 H30 V84 H12 Z" fill="#B36A06" transform="translate(0 6)"/>'
            '<path d="M12 100 H116 V84 H98 V64 H80 V44 H48 V64 H30 V84 H12 Z" fill="#FFC22E" stroke="#FFFFFF" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M64 10 l8 16 l18 2 l-13 12 l3 18 l-16 -9 l-16 9 l3 -18 l-13 -12 l18 -2 z" fill="#FFF3A6" stroke="#D98C0B" stroke-width="3"/>')
    write(f"{ART}/temple_steps.svg", svg(128, 128, body))


def stone_number():
    body = ('<rect x="6" y="12" width="60" height="58" rx="14" fill="#4A3B26"/>'
            '<rect x="6" y="6" width="60" height="58" rx="14" fill="#8C7A5B" stroke="#F3DFBC" stroke-width="3"/>')
    write(f"{ART}/temple_stone.svg", svg(72, 72, body))


def broken_pillar():
    body = ('<ellipse cx="80" cy="146" rx="66" ry="10" fill="#000000" opacity="0.25"/>'
            '<rect x="44" y="128" width="72" height="16" rx="4" fill="#8C7A5B" stroke="#4A3B26" stroke-width="4"/>'
            '<path d="M54 128 V52 L66 40 L74 54 L86 36 L98 50 L106 44 V128 Z" fill="#C9B58E" stroke="#4A3B26" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M70 128 V64 M90 128 V60" stroke="#8C7A5B" stroke-width="4"/>'
            '<path d="M112 118 l14 -6 l6 12 l-14 6 z M24 124 l12 -8 l8 10 l-12 8 z" fill="#A8967A" stroke="#4A3B26" stroke-width="3"/>'
            '<circle cx="118" cy="52" r="16" fill="#FFC22E" stroke="#D98C0B" stroke-width="4"/>'
            '<path d="M110 44 l16 16 M126 44 l-16 16" stroke="#B8301F" stroke-width="5" stroke-linecap="round"/>')
    write(f"{ART}/temple_fail.svg", svg(160, 160, body))


def scene():
    w, h = 720, 400
    defs = grad("sky", "#3FA58C", "#1E5A4C") + grad("st", "#D9C59A", "#9C8660")
    body = [f'<rect width="{w}" height="{h}" rx="26" fill="url(#sky)"/>',
            '<circle cx="360" cy="110" r="120" fill="#FFE9A8" opacity="0.45"/>']
    for i in range(6):
        sw = 600 - i * 90
        y = 340 - i * 48
        body.append(f'<rect x="{(w - sw) / 2}" y="{y}" width="{sw}" height="48" fill="url(#st)" stroke="#6E5B3C" stroke-width="3"/>')
    body.append('<rect x="330" y="100" width="60" height="48" fill="#3A2C18"/>')
    # Gold on the top step.
    for cx, cy in ((300, 88), (330, 80), (396, 84), (420, 90)):
        body.append(f'<circle cx="{cx}" cy="{cy}" r="14" fill="#FFC22E" stroke="#D98C0B" stroke-width="3"/>')
    body.append('<path d="M0 400 Q120 300 220 400 Z M720 400 Q600 290 500 400 Z" fill="#2F8A1B"/>')
    write(f"{ART}/temple_scene.svg", svg(w, h, "".join(body), defs))


# ---- layouts ----

def node(name, rect=None, components=None, children=None, active=None):
    n = {"name": name}
    if active is False:
        n["active"] = False
    if rect:
        n["rect"] = rect
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite, **kw):
    c = {"type": "image", "sprite": sprite, "raycastTarget": False}
    c.update(kw)
    return c


def text(key=None, literal=None, size=44, color="white", outline=None, **kw):
    c = {"type": "text", "fontSize": size, "color": color, "raycastTarget": False}
    if key:
        c["key"] = key
    else:
        c["text"] = literal if literal is not None else ""
    if outline:
        c["outlineColor"] = outline
        c["outlineDistance"] = [3, 3]
    c.update(kw)
    return c


def button(sprite, **kw):
    return [image(sprite, raycastTarget=True, **kw), {"type": "button", "pressScale": 0.92}]


def invisible_button():
    return [{"type": "image", "sprite": "ui_common_white", "color": "#FFFFFF00"}, {"type": "button", "pressScale": 1.0}]


def mask_node():
    return node("bgMask", {"anchor": "stretch", "size": [0, 0]}, [{"type": "image", "sprite": "ui_common_white", "color": "shade"}])


def title(key, y=-20, width=620):
    return node("titleBg", {"anchor": "top", "pos": [0, y], "size": [width, 130]},
                [image("temple_ribbon", imageType="sliced")],
                [node("title", {"anchor": "stretch", "pos": [0, 10], "size": [-140, -44]},
                      [text(key, size=52, outline="goldDark", bestFit=[28, 52])])])


def close_button(name="btnClose", pos=(-20, -20)):
    return node(name, {"anchor": "topRight", "pos": list(pos), "size": [104, 104]}, button("ui_common_btn_close"))


def counter(name, sprite, txt_name, literal, pos, width=300, anchor="center", fill="temple_pill"):
    return node(name, {"anchor": anchor, "pos": pos, "size": [width, 80]}, [image(fill, imageType="sliced")],
                [node("icon", {"anchor": "left", "pos": [36, 2], "size": [72, 72]}, [image(sprite, preserveAspect=True)]),
                 node(txt_name, {"anchor": "stretch", "pos": [34, 2], "size": [-92, -12]},
                      [text(literal=literal, size=40, outline="ink", bestFit=[22, 40])])])


def avatar_nodes(size=110):
    inner = round(size * 0.84)
    return [node("avatar", {"size": [inner, inner]}, [image("avatar_1")]),
            node("avatarFrame", {"size": [size, size]}, [image("profile_frame1")]),
            node("avatarBadge", {"anchor": "bottomRight", "pos": [-2, 2], "size": [round(size * 0.34)] * 2}, [image("profile_badge1")])]


def place_order(count):
    """Slots from the middle outwards: the player stands in the centre."""
    xs = [i - (count - 1) / 2 for i in range(count)]
    return sorted(range(count), key=lambda i: (abs(xs[i]), xs[i]))


def write_prefab(name, comment, root):
    write(f"{PREFABS}/{name}.prefab", f"// {comment}\n" + json.dumps(root, indent=1) + "\n")


def avatar_prefab():
    root = {"rect": {"size": [110, 110]},
            "children": [node("shadow", {"pos": [0, -56], "size": [96, 28]}, [image("temple_shadow", color="#FFFFFF59")])] + avatar_nodes()}
    write_prefab("prefab_temple_gold_avatar", "One avatar on the temple's stages and in the start window's crowd.", root)


def stage_y(s):
    return -730 + s * 152


def stage_w(s):
    return 1000 - s * 68


def main_window():
    stages = []
    for s in range(9):
        count, w = SHOW[s], stage_w(s)
        spacing = min(110, (w - 60) / count)
        order = place_order(count)
        places = []
        for slot, i in enumerate(order):
            x = (i - (count - 1) / 2) * spacing
            places.append(node(f"place_{slot}", {"pos": [round(x, 1), 62], "size": [10, 10]}))
        number = [node("number", {"anchor": "left", "pos": [-44, 6], "size": [72, 72]}, [image("temple_stone")],
                       [node("txt", {"anchor": "stretch", "pos": [0, 4], "size": [0, 0]},
                             [text(literal=str(s), size=38, outline="ink")])])] if s > 0 else []
        stages.append(node(f"stage{s}", {"pos": [0, stage_y(s)], "size": [w, 76]},
                           [image("temple_stage_gold" if s == 8 else "temple_stage", imageType="sliced")], number + places))
    chest = node("chest", {"pos": [stage_w(8) / 2 + 80, stage_y(8) + 80], "size": [160, 156]}, [image("temple_chest")])
    top = node("top", {"anchor": "topStretch", "pivot": [0.5, 1], "size": [0, 340]}, None, [
        title("UI_EVENT_TEMPLE_TITLE", y=-90, width=600),
        close_button(pos=(-76, -76)),
        node("btnHelper", {"anchor": "topLeft", "pos": [76, -76], "size": [104, 104]}, button("ui_set_help")),
        counter("players", "temple_people", "txtRemainingPlayer", "100/100", [-350, -50], 300),
        counter("pot", "ui_item_coin", "txtTotalRewardCoins", "5000", [0, -50], 300, fill="temple_pill_gold"),
        counter("progress", "temple_steps", "txtLevelProgress", "0/8", [350, -50], 300),
        node("timer", {"pos": [0, -140], "size": [300, 64]}, [image("ui_common_toast_bg", imageType="sliced", color="#2B3A67DD")],
             [node("icon", {"anchor": "left", "pos": [36, 0], "size": [50, 50]}, [image("balloon_clock")]),
              node("txtTimer", {"anchor": "stretch", "pos": [26, 0], "size": [-84, -8]}, [text(literal="00:00", size=36, bestFit=[20, 36])])]),
    ])
    tips = node("tipPoints", {"anchor": "stretch", "size": [0, 0]}, None, [
        node("tip0", {"pos": [0, stage_y(0) + 60], "size": [10, 10]}),
        node("tip1", {"pos": [stage_w(8) / 2 + 80, stage_y(8) + 80], "size": [10, 10]}),
        node("tip2", {"anchor": "top", "pos": [0, -290], "size": [10, 10]}),
    ])
    guide = node("rewardTipNode", {"anchor": "stretch", "size": [0, 0]}, None, [
        node("dim", {"anchor": "stretch", "size": [0, 0]}, [image("ui_common_white", color="#0B1A2A80")]),
        node("lightCircle", {"size": [320, 320]}, [image("temple_light_circle")]),
        node("btnContinue", {"anchor": "stretch", "size": [0, 0]}, invisible_button()),
    ])
    tap = node("tapContinue", {"anchor": "stretch", "size": [0, 0]}, invisible_button(), [
        node("label", {"anchor": "bottom", "pivot": [0.5, 0], "pos": [0, 40], "size": [700, 70]},
             [text("UI_EVENT_TEMPLE_TAP_CONTINUE", size=42, outline="ink")]),
    ])
    root = {"rect": {"anchor": "stretch", "size": [0, 0]}, "children": [
        mask_node(),
        node("uiRoot", {"anchor": "stretch", "size": [0, 0]}, None, [
            node("bg", {"anchor": "stretch", "size": [0, 0]}, [image("temple_bg")]),
            node("stages", {"anchor": "stretch", "size": [0, 0]}, None, stages + [chest]),
            node("avatarRoot", {"anchor": "stretch", "size": [0, 0]}),
            top, tips, guide, tap])]}
    write_prefab("UITempleGoldView", "The temple's nine stages (index = streak) with their places, the counters, the guide and tap-to-continue.", root)


def popup(size, children):
    return {"rect": {"anchor": "stretch", "size": [0, 0]}, "children": [
        mask_node(),
        node("uiRoot", {"size": size}, None,
             [node("panel", {"anchor": "stretch", "size": [0, 0]}, [image("ui_common_panel", imageType="sliced")])] + children)]}


def timer_node(y, width=360):
    return node("timer", {"anchor": "bottom", "pivot": [0.5, 0], "pos": [0, y], "size": [width, 76]},
                [image("ui_common_toast_bg", imageType="sliced", color="#2B3A67DD")],
                [node("icon", {"anchor": "left", "pos": [42, 0], "size": [56, 56]}, [image("balloon_clock")]),
                 node("txtTimer", {"anchor": "stretch", "pos": [30, 0], "size": [-90, -10]}, [text(literal="00:00", size=38, bestFit=[22, 38])])])


def prize_node(y, txt_name="txtPrize"):
    return node("prize", {"anchor": "top", "pivot": [0.5, 1], "pos": [0, y], "size": [520, 110]},
                [image("temple_pill_gold", imageType="sliced")],
                [node("label", {"anchor": "left", "pivot": [0, 0.5], "pos": [40, 2], "size": [220, 70]},
                      [text("UI_EVENT_TEMPLE_PRIZE", size=36, outline="goldDark", align="left", bestFit=[20, 36])]),
                 node("icon", {"anchor": "right", "pos": [-200, 2], "size": [80, 80]}, [image("ui_item_coin")]),
                 node(txt_name, {"anchor": "right", "pivot": [1, 0.5], "pos": [-34, 2], "size": [150, 80]},
                      [text(literal="5000", size=48, outline="goldDark", align="right", bestFit=[24, 48])])])


def green_button(name, key, y, width=460):
    return node(name, {"anchor": "bottom", "pivot": [0.5, 0], "pos": [0, y], "size": [width, 140]},
                button("ui_common_btn_green", imageType="sliced"),
                [node("txt", {"anchor": "stretch", "pos": [0, 6], "size": [-40, -30]},
                      [text(key, size=54, outline="greenDark", bestFit=[28, 54])])])


def signup_window():
    root = popup([900, 1220], [
        title("UI_EVENT_TEMPLE_TITLE"), close_button(),
        node("scene", {"anchor": "top", "pivot": [0.5, 1], "pos": [0, -120], "size": [720, 400]}, [image("temple_scene")],
             [node("idol", {"pos": [0, -30], "size": [150, 150]}, [image("temple_idol")])]),
        node("txtDesc", {"anchor": "top", "pivot": [0.5, 1], "pos": [0, -540], "size": [780, 150]},
             [text("UI_EVENT_TEMPLE_SIGNUP_DES", size=42, color="ink", wrap=True, bestFit=[26, 42])]),
        prize_node(-700),
        timer_node(230),
        green_button("btnSignup", "UI_ACTIVITY_JOIN", 60),
    ])
    write_prefab("UITempleGoldSignupView", "The invitation: the temple, what it takes, the pot, the round's countdown and the join button.", root)


def loading_window():
    root = popup([820, 640], [
        title("UI_EVENT_TEMPLE_TITLE", width=560),
        node("centerPoint", {"pos": [0, 30], "size": [260, 260]}, None, [
            node("idol", {"size": [170, 170]}, [image("temple_idol")]),
            node("searchGrass", {"pos": [0, 80], "size": [110, 110]}, [image("ui_levelrace_search")])]),
        node("txtSearch", {"anchor": "bottomStretch", "pivot": [0.5, 0], "pos": [0, 60], "size": [-100, 80]},
             [text("UI_EVENT_TEMPLE_SEARCH", size=44, color="ink", bestFit=[26, 44])]),
    ])
    write_prefab("UITempleGoldLoadingView", "The short search for the field after signing up.", root)


def crowd_places():
    """The start window's field: the player in the middle, two rings around."""
    places = [node("place_0", {"pos": [0, 0], "size": [10, 10]})]
    slot = 1
    for ring, (count, rx, ry) in enumerate(((6, 200, 150), (10, 370, 270))):
        for k in range(count):
            a = math.radians(90 + k * 360 / count + ring * 18)
            places.append(node(f"place_{slot}", {"pos": [round(rx * math.cos(a), 1), round(ry * math.sin(a), 1)], "size": [10, 10]}))
            slot += 1
    return places


def start_window():
    root = {"rect": {"anchor": "stretch", "size": [0, 0]}, "children": [
        mask_node(),
        node("uiRoot", {"anchor": "stretch", "size": [0, 0]}, None, [
            node("bg", {"anchor": "stretch", "size": [0, 0]}, [image("temple_bg")]),
            node("title", {"anchor": "top", "pos": [0, -220], "size": [640, 140]}, None,
                 [title("UI_EVENT_TEMPLE_TITLE", y=0, width=640)]),
            node("theme", {"anchor": "top", "pos": [0, -380], "size": [900, 140]}, None, [
                node("txtTheme", {"anchor": "top", "pivot": [0.5, 1], "pos": [0, 0], "size": [900, 60]},
                     [text("UI_EVENT_TEMPLE_START_DES", size=42, outline="ink", bestFit=[24, 42])]),
                node("pot", {"anchor": "bottom", "pivot": [0.5, 0], "pos": [0, 0], "size": [420, 84]}, [image("temple_pill_gold", imageType="sliced")],
                     [node("icon", {"anchor": "left", "pos": [44, 2], "size": [76, 76]}, [image("ui_item_coin")]),
                      node("txtTotalCoins", {"anchor": "stretch", "pos": [40, 2], "size": [-110, -12]},
                           [text(literal="5000", size=46, outline="goldDark", bestFit=[24, 46])])])]),
            node("avatars", {"pos": [0, -20], "size": [900, 700]}, None, crowd_places()),
            node("players", {"anchor": "bottom", "pos": [0, 430], "size": [420, 90]}, [image("temple_pill", imageType="sliced")],
                 [node("icon", {"anchor": "left", "pos": [44, 2], "size": [80, 80]}, [image("temple_people")]),
                  node("txtTotalPlayer", {"anchor": "stretch", "pos": [40, 2], "size": [-110, -12]},
                       [text(literal="100/100", size=46, outline="ink", bestFit=[24, 46])])]),
            node("tapToContinue", {"anchor": "stretch", "size": [0, 0]}, invisible_button(), [
                node("label", {"anchor": "bottom", "pivot": [0.5, 0], "pos": [0, 200], "size": [700, 70]},
                     [text("UI_EVENT_TEMPLE_TAP_CONTINUE", size=42, outline="ink")])]),
        ])]}
    write_prefab("UITempleGoldStartView", "The field presented: the pot, the players counting up and the crowd popping in.", root)


def row(name, count, y, size=96):
    spacing = size + 30
    places = []
    for i in range(count):
        x = (i - (count - 1) / 2) * spacing
        places.append(node(f"place_{i}", {"pos": [round(x, 1), 0], "size": [size, size]}, None, avatar_nodes(size)))
    # The layout centres the places shown; hidden ones take no room.
    return node(name, {"pos": [0, y], "size": [count * spacing, size]},
                [{"type": "canvasGroup"}, {"type": "horizontalLayout", "spacing": 30, "childAlignment": "middleCenter",
                                           "controlChildWidth": False, "controlChildHeight": False}], places)


def win_window():
    root = {"rect": {"anchor": "stretch", "size": [0, 0]}, "children": [
        mask_node(),
        node("uiRoot", {"anchor": "stretch", "size": [0, 0]}, None, [
            node("bg", {"anchor": "stretch", "size": [0, 0]}, [image("temple_bg")]),
            node("glow", {"pos": [0, 260], "size": [900, 900]}, [image("temple_light_circle", color="#FFFFFFAA")]),
            node("title", {"anchor": "top", "pos": [0, -200], "size": [640, 140]}, None,
                 [title("UI_EVENT_TEMPLE_TITLE", y=0, width=640)]),
            node("theme", {"anchor": "top", "pos": [0, -330], "size": [460, 84]}, [image("temple_pill_gold", imageType="sliced")],
                 [node("pot", {"anchor": "stretch", "size": [0, 0]}, None, [
                     node("icon", {"anchor": "left", "pos": [44, 2], "size": [76, 76]}, [image("ui_item_coin")]),
                     node("txtTotalCoins", {"anchor": "stretch", "pos": [40, 2], "size": [-110, -12]},
                          [text(literal="5000", size=46, outline="goldDark", bestFit=[24, 46])])])]),
            node("youWin", {"pos": [0, 330], "size": [700, 330]}, None, [
                node("chest", {"pos": [-230, -10], "size": [200, 195]}, [image("temple_chest")]),
                node("player", {"pos": [0, -20], "size": [170, 170]}, None, avatar_nodes(170)),
                node("idol", {"pos": [230, -10], "size": [170, 170]}, [image("temple_idol")]),
                node("txtYouWin", {"anchor": "top", "pivot": [0.5, 1], "pos": [0, 40], "size": [700, 80]},
                     [text("UI_EVENT_TEMPLE_YOU_WIN", size=60, outline="goldDark", bestFit=[30, 60])])]),
            node("prize", {"pos": [0, 80], "size": [520, 130]}, [image("temple_pill_gold", imageType="sliced")],
                 [node("icon", {"anchor": "left", "pos": [70, 4], "size": [110, 110]}, [image("ui_item_coin")]),
                  node("txtRewardCoins", {"anchor": "stretch", "pos": [60, 4], "size": [-170, -16]},
                       [text(literal="0", size=70, outline="goldDark", bestFit=[30, 70])])]),
            node("desc", {"pos": [0, -70], "size": [900, 110]}, None,
                 [node("txtDesc", {"anchor": "stretch", "size": [0, 0]}, [text("UI_EVENT_TEMPLE_WIN_DES1", size=42, outline="ink", wrap=True, bestFit=[24, 42])])]),
            node("others", {"pos": [0, -300], "size": [900, 300]}, None,
                 [row("row1", 5, 70), row("row2", 4, -70)]),
            node("tapToContinue", {"anchor": "stretch", "size": [0, 0]}, invisible_button(), [
                node("label", {"anchor": "bottom", "pivot": [0.5, 0], "pos": [0, 200], "size": [700, 70]},
                     [text("UI_EVENT_TEMPLE_TAP_CLAIM", size=42, outline="ink")])]),
        ])]}
    write_prefab("UITempleGoldWinView", "The eighth win: the share of the pot, the player and the other finishers in two rows.", root)


def fail_window():
    root = popup([860, 1060], [
        title("UI_EVENT_TEMPLE_TITLE", width=580), close_button(),
        node("icon", {"anchor": "top", "pivot": [0.5, 1], "pos": [0, -130], "size": [220, 220]}, [image("temple_fail")]),
        node("txtDesc", {"anchor": "top", "pivot": [0.5, 1], "pos": [0, -370], "size": [740, 170]},
             [text("UI_EVENT_TEMPLE_FAIL_DES", size=42, color="ink", wrap=True, bestFit=[26, 42])]),
        prize_node(-560),
        timer_node(230),
        green_button("btnConfirm", "UI_COMMON_OK", 60, 400),
    ])
    write_prefab("UITempleGoldFailView", "The run is over: what happened, the pot, the round's countdown and the OK button.", root)


def help_window():
    lines = []
    for i, (sprite, key) in enumerate((("temple_people", "UI_EVENT_TEMPLE_HELP_DES1"),
                                       ("temple_steps", "UI_EVENT_TEMPLE_HELP_DES2"),
                                       ("temple_chest", "UI_EVENT_TEMPLE_HELP_DES3"))):
        y = -135 - i * 240
        lines.append(node(f"line{i + 1}", {"anchor": "top", "pivot": [0.5, 1], "pos": [0, y], "size": [780, 220]},
                          [image("ui_common_frame", imageType="sliced")],
                          [node("icon", {"anchor": "left", "pos": [110, 0], "size": [150, 150]}, [image(sprite, preserveAspect=True)]),
                           node("txt", {"anchor": "stretch", "pos": [100, 0], "size": [-250, -30]},
                                [text(key, size=40, color="ink", align="left", wrap=True, bestFit=[24, 40])])]))
    root = popup([900, 890], [title("UI_EVENT_TEMPLE_HELP_TITLE"), close_button()] + lines)
    write_prefab("UITempleGoldHelpView", "How temple gold goes: three lines of text with their pictures.", root)


def main():
    background()
    stage("temple_stage", "#E8D7AE", "#BFA77A", "#7A6442")
    stage("temple_stage_gold", "#FFE28A", "#F0B429", "#A86A06")
    chest()
    idol()
    shadow()
    light_circle()
    ribbon()
    pill("temple_pill", "#2B3A67", "#1B264A")
    pill("temple_pill_gold", "#F0B429", "#A86A06")
    people()
    step_badge()
    stone_number()
    broken_pillar()
    scene()
    avatar_prefab()
    main_window()
    signup_window()
    loading_window()
    start_window()
    win_window()
    fail_window()
    help_window()


if __name__ == "__main__":
    main()

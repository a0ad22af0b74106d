#!/usr/bin/env python3
"""Writes the lucky wheel's art (content/ui/art/atlas_spin, the coin of atlas_tiles_1) and its two
layouts (the window and its slot). Run from the repository root; the output is committed."""
import json
import math
import os

ART = "content/ui/art/atlas_spin"
PREFABS = "content/ui/Prefabs/UI"
R = 380  # disc radius in canvas units
HALF = math.radians(22.5)
W = math.ceil(2 * R * math.sin(HALF)) + 2


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{d}{body}\n</svg>\n'


def wedge(fill_top, fill_bottom, edge, inset=0):
    """A 45-degree sector with its tip at the bottom centre and its arc at the top."""
    cx, tip = W / 2, R
    r = R - inset
    x0, y0 = cx - r * math.sin(HALF), tip - r * math.cos(HALF)
    x1 = cx + r * math.sin(HALF)
    grad = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{fill_top}"/>'
            f'<stop offset="1" stop-color="{fill_bottom}"/></linearGradient>')
    path = f"M{cx:.1f},{tip} L{x0:.1f},{y0:.1f} A{r},{r} 0 0,1 {x1:.1f},{y0:.1f} Z"
    return svg(W, R, f'<path d="{path}" fill="url(#g)" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>', grad)


def sectors():
    # SpinType 0: the normal disc's slots, 1: the jackpot slot, 2: the super disc's slots. CheckLevel
    # 1 takes the "blue" face, others the "white" one; "yellow" lights the winner.
    looks = {
        0: {"blue": ("#7CC8FF", "#2E9BEB", "#1C6DBA"), "white": ("#FFFFFF", "#FFF1D6", "#E2C48F")},
        1: {"blue": ("#FF8FA3", "#EE4B3B", "#B8301F"), "white": ("#FF8FA3", "#EE4B3B", "#B8301F")},
        2: {"blue": ("#C9A2FF", "#9B5CF6", "#6A36C2"), "white": ("#FFF7E0", "#FFE2A3", "#D98C0B")},
    }
    for spin_type, faces in looks.items():
        for name, (top, bottom, edge) in faces.items():
            write(f"{ART}/tex_{spin_type}_{name}.svg", wedge(top, bottom, edge))
        write(f"{ART}/tex_{spin_type}_yellow.svg", wedge("#FFF3A6", "#FFC22E", "#D98C0B"))


def rim(name, outer, inner, accent):
    size = 2 * R + 120
    c = size / 2
    body = (f'<circle cx="{c}" cy="{c + 8}" r="{R + 58}" fill="{inner}"/>'
            f'<circle cx="{c}" cy="{c}" r="{R + 58}" fill="{outer}"/>'
            f'<circle cx="{c}" cy="{c}" r="{R + 40}" fill="none" stroke="{accent}" stroke-width="6"/>'
            f'<circle cx="{c}" cy="{c}" r="{R + 4}" fill="{inner}"/>'
            f'<ellipse cx="{c - 180}" cy="{c - 300}" rx="120" ry="30" fill="#FFFFFF" opacity="0.35" transform="rotate(-30 {c - 180} {c - 300})"/>')
    write(f"{ART}/{name}.svg", svg(size, size, body))


def lamp(name, core, glow):
    body = (f'<circle cx="28" cy="28" r="26" fill="{glow}" opacity="0.45"/>'
            f'<circle cx="28" cy="28" r="16" fill="{core}" stroke="#FFFFFF" stroke-width="3"/>'
            f'<circle cx="23" cy="22" r="5" fill="#FFFFFF" opacity="0.8"/>')
    write(f"{ART}/{name}.svg", svg(56, 56, body))


def pointer(name, fill, edge):
    body = (f'<path d="M60 150 L18 44 A46 46 0 1 1 102 44 Z" fill="{edge}" transform="translate(0 6)"/>'
            f'<path d="M60 150 L18 44 A46 46 0 1 1 102 44 Z" fill="{fill}" stroke="#FFFFFF" stroke-width="5" stroke-linejoin="round"/>'
            f'<circle cx="60" cy="46" r="16" fill="#FFFFFF" opacity="0.85"/>')
    write(f"{ART}/{name}.svg", svg(120, 160, body))


def hub(name, fill, edge, label):
    body = (f'<circle cx="80" cy="86" r="72" fill="{edge}"/><circle cx="80" cy="80" r="72" fill="{fill}" stroke="#FFFFFF" stroke-width="6"/>'
            f'<text x="80" y="96" font-family="DejaVu Sans" font-weight="bold" font-size="{44 if len(label) < 5 else 34}" fill="#FFFFFF" '
            f'stroke="{edge}" stroke-width="2" text-anchor="middle">{label}</text>')
    write(f"{ART}/{name}.svg", svg(160, 160, body))


def flag(name, fill, edge):
    body = (f'<path d="M8 8 H112 V64 L60 84 L8 64 Z" fill="{edge}" transform="translate(0 4)"/>'
            f'<path d="M8 8 H112 V64 L60 84 L8 64 Z" fill="{fill}" stroke="#FFFFFF" stroke-width="4" stroke-linejoin="round"/>')
    write(f"{ART}/{name}.svg", svg(120, 96, body))


def glow():
    body = ('<defs><radialGradient id="w" cx="0.5" cy="0.6" r="0.6"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#FFE066" stop-opacity="0"/></radialGradient></defs>'
            f'<rect width="{W}" height="{R}" fill="url(#w)"/>')
    write(f"{ART}/tex_wheel_win_glow.svg", f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{R}" viewBox="0 0 {W} {R}">\n{body}\n</svg>\n')


def sparkle():
    pts = []
    for i in range(8):
        a = math.radians(i * 45)
        r = 44 if i % 2 == 0 else 14
        pts.append(f"{48 + r * math.sin(a):.1f},{48 - r * math.cos(a):.1f}")
    write(f"{ART}/tex_wheel_sparkle.svg", svg(96, 96, f'<polygon points="{" ".join(pts)}" fill="#FFF3A6" stroke="#FFC22E" stroke-width="3"/>'))


def ticket():
    body = ('<path d="M10 30 H118 V52 A12 12 0 0 0 118 76 V98 H10 V76 A12 12 0 0 0 10 52 Z" fill="#B8301F" transform="translate(0 5)"/>'
            '<path d="M10 30 H118 V52 A12 12 0 0 0 118 76 V98 H10 V76 A12 12 0 0 0 10 52 Z" fill="#EE4B3B" stroke="#FFFFFF" stroke-width="4"/>'
            '<path d="M44 36 V92" stroke="#FFFFFF" stroke-width="3" stroke-dasharray="6 6"/>'
            '<polygon points="82,44 87,57 101,58 90,67 94,81 82,73 70,81 74,67 63,58 77,57" fill="#FFC22E"/>')
    write(f"{ART}/tex_wheel_ticket.svg", svg(128, 128, body))


# ---- layouts ----

def node(name, rect=None, components=None, children=None, active=None, prefab=None):
    n = {"name": name}
    if active is False:
        n["active"] = False
    if prefab:
        n["prefab"] = prefab
    if rect:
        n["rect"] = rect
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite, **kw):
    c = {"type": "image", "sprite": sprite}
    c.update(kw)
    return c


def text(key=None, literal=None, size=44, color="white", outline="ink", **kw):
    c = {"type": "text", "fontSize": size, "color": color}
    if key:
        c["key"] = key
    else:
        c["text"] = literal or ""
    if outline:
        c["outlineColor"] = outline
        c["outlineDistance"] = [3, 3]
    c.update(kw)
    return c


def slot_prefab():
    root = {
        "rect": {"size": [0, 0]},
        "children": [
            node("fanBg", {"pivot": [0.5, 0], "size": [W, R]}, [image("tex_0_white", raycastTarget=False)]),
            node("rewardBg", {"pivot": [0.5, 0], "size": [W, R]}, [image("tex_0_yellow", raycastTarget=False)],
                 active=False),
            node("vfx", {"pivot": [0.5, 0], "size": [W, R]}, [image("tex_wheel_win_glow", raycastTarget=False)],
                 active=False),
            node("itemImage", {"pos": [0, 272], "size": [112, 112]},
                 [image("ui_item_coin", atlas="atlas_common",
                        preserveAspect=True, raycastTarget=False)]),
            node("itemCountText", {"pos": [0, 150], "size": [200, 60]},
                 [text(literal="X1", size=38, raycastTarget=False)]),
            node("spRewardFlag", {"pos": [0, 170], "size": [150, 120]}, [image("tex_wheel_sp_reward_flag0", raycastTarget=False)],
                 children=[node("itemSpCountText", {"pos": [0, 10], "size": [150, 64]},
                                [text(literal="", size=40, outline="redDark", raycastTarget=False)])],
                 active=False),
        ],
    }
    return root


def board(prefix, super_page):
    kids = []
    kids.append(node("rim", {"size": [2 * R + 120, 2 * R + 120]},
                     [image("tex_wheel_rim_super" if super_page else "tex_wheel_rim", raycastTarget=False)]))
    if super_page:
        kids.append(node("superCircle", {"size": [2 * R + 170, 2 * R + 170]},
                         [image("tex_wheel_super_circle", raycastTarget=False)]))
    slots = []
    for i in range(8):
        slots.append(node(f"slot{i}", {"size": [0, 0], "rotation": -45 * i},
                          prefab="Assets/Game/GameRes/Prefabs/UI/Widgets/WheelItem.prefab"))
    kids.append(node("wheelSuper" if super_page else "wheel", {"size": [2 * R, 2 * R]}, children=slots))
    lamps = []
    for i in range(8):
        kind = "yellow" if i % 2 == 0 else "gray"
        a = math.radians(i * 45 + 22.5)
        x, y = (R + 29) * math.sin(a), (R + 29) * math.cos(a)
        on = "tex_wheel_lamp_yellow" if kind == "yellow" else "tex_wheel_lamp_white"
        lamps.append(node(f"{kind}{i // 2}", {"pos": [round(x, 1), round(y, 1)], "size": [56, 56]},
                          [image(on, raycastTarget=False)],
                          children=[node("off", {"anchor": "stretch", "size": [0, 0]},
                                         [image("tex_wheel_lamp_off", raycastTarget=False)], active=False)]))
    kids.append(node("lights", {"size": [0, 0]}, children=lamps))
    kids.append(node("superIndicator" if super_page else "normalIndicator", {"pos": [0, R + 30], "size": [120, 160]},
                     [image("tex_wheel_pointer_super" if super_page else "tex_wheel_pointer", raycastTarget=False)]))
    kids.append(node("superCenter" if super_page else "normalCenter", {"size": [160, 160]},
                     [image("tex_wheel_hub_super" if super_page else "tex_wheel_hub", raycastTarget=False)]))
    return node("board", {"pos": [0, 80], "size": [2 * R + 120, 2 * R + 120]}, children=kids)


def button(name, sprite, rect, label_key=None, label=None, children=None, size=52, outline="greenDark"):
    kids = list(children or [])
    if label_key or label:
        kids.insert(0, node("txt", {"anchor": "stretch", "pos": [0, 4], "size": [0, 0]},
                            [text(key=label_key, literal=label, size=size, outline=outline, raycastTarget=False)]))
    return node(name, rect, [image(sprite, imageType="sliced"), {"type": "button", "pressScale": 0.94}], kids)


def close_button(name):
    return node(name, {"anchor": "topRight", "pos": [-75, -75], "size": [110, 110]},
                [image("ui_common_btn_close"), {"type": "button", "pressScale": 0.9}])


def title(name, key, y):
    return node(name, {"anchor": "top", "pos": [0, y], "size": [700, 130]},
                [image("ui_common_title_bg", imageType="sliced", raycastTarget=False)],
                [node("txt", {"anchor": "stretch", "pos": [0, 6], "size": [0, 0]},
                      [text(key=key, size=54, outline="blueDark", raycastTarget=False)])])


def window_prefab():
    normal_bottom = node("normalBottom", {"anchor": "bottom", "pos": [0, 205], "size": [900, 380]}, children=[
        node("progress", {"pos": [0, 130], "size": [560, 64]},
             [image("ui_common_progress_bg", imageType="sliced", raycastTarget=False)], [
                 node("spinProgressSp", {"anchor": "stretch", "size": [-12, -12]},
                      [image("ui_common_progress_fill", imageType="filled", fillMethod="horizontal", fillAmount=1,
                             raycastTarget=False)]),
                 node("ticket", {"anchor": "left", "pos": [-10, 0], "size": [100, 100]},
                      [image("tex_wheel_ticket", raycastTarget=False)]),
                 node("txtSpinProgress", {"anchor": "stretch", "size": [0, 0]},
                      [text(literal="0/1", size=40, outline="ink", raycastTarget=False)]),
             ]),
        button("spinBtn", "ui_common_btn_green", {"pos": [0, -10], "size": [460, 150]}, "UI_LUCKYSPIN_SPIN", size=60),
        button("btnRv", "ui_common_btn_blue", {"pos": [0, -170], "size": [360, 120]}, "UI_LUCKYSPIN_FREE",
               outline="blueDark"),
        button("switchSuperBtn", "ui_common_btn_yellow", {"anchor": "right", "pos": [-90, -10], "size": [170, 150]},
               "UI_LUCKYSPIN_SUPER", size=40, outline="goldDark"),
    ])
    normal = node("normalNode", {"anchor": "stretch", "size": [0, 0]}, children=[
        title("normalTitle", "UI_LUCKYSPIN_TITLE", -219),
        board("normal", False),
        normal_bottom,
        close_button("closeBtn"),
    ])
    super_bottom = node("superBottom", {"anchor": "bottom", "pos": [0, 205], "size": [900, 380]}, children=[
        node("hint", {"pos": [0, 130], "size": [800, 64]},
             [text(key="UI_LUCKYSPIN_SUPER_TIPS", size=40, outline="#4B1E99", raycastTarget=False)]),
        button("spinBtnSuper", "ui_common_btn_green", {"pos": [0, -10], "size": [460, 150]}, children=[
            node("txtSpinPrice", {"anchor": "stretch", "pos": [0, 4], "size": [0, 0]},
                 [text(literal="$1.99", size=60, outline="greenDark", raycastTarget=False)])]),
        button("switchNormalBtn", "ui_common_btn_blue", {"anchor": "left", "pos": [90, -10], "size": [170, 150]},
               "UI_LUCKYSPIN_BACK", size=40, outline="blueDark"),
    ])
    sparkles = lambda name, x: node(name, {"anchor": "center", "pos": [x, 80], "size": [96, 96]},
                                    [image("tex_wheel_sparkle", raycastTarget=False)], active=False)
    super_page = node("superNode", {"anchor": "stretch", "size": [0, 0]}, active=False, children=[
        title("superTitle", "UI_LUCKYSPIN_SUPER_TITLE", -219),
        board("super", True),
        sparkles("left", -470),
        sparkles("right", 470),
        super_bottom,
        close_button("closeBtnSuper"),
    ])
    return {
        "rect": {"anchor": "stretch", "size": [0, 0]},
        "children": [
            node("bgMask", {"anchor": "stretch", "size": [0, 0]}, [image("ui_common_white", color="shade")]),
            node("uiRoot", {"anchor": "stretch", "size": [0, 0]}, children=[normal, super_page]),
        ],
    }


def main():
    sectors()
    rim("tex_wheel_rim", "#FF9F1C", "#B8301F", "#FFE98A")
    rim("tex_wheel_rim_super", "#9B5CF6", "#4B1E99", "#FFC22E")
    size = 2 * R + 170
    write(f"{ART}/tex_wheel_super_circle.svg",
          svg(size, size, f'<circle cx="{size / 2}" cy="{size / 2}" r="{size / 2 - 6}" fill="none" stroke="#FFC22E" '
                          f'stroke-width="10" stroke-dasharray="30 18" opacity="0.9"/>'))
    lamp("tex_wheel_lamp_yellow", "#FFE066", "#FFC22E")
    lamp("tex_wheel_lamp_white", "#FFFFFF", "#BFE6FF")
    lamp("tex_wheel_lamp_off", "#8A6A3A", "#000000")
    pointer("tex_wheel_pointer", "#EE4B3B", "#B8301F")
    pointer("tex_wheel_pointer_super", "#FFC22E", "#D98C0B")
    hub("tex_wheel_hub", "#EE4B3B", "#B8301F", "SPIN")
    hub("tex_wheel_hub_super", "#9B5CF6", "#4B1E99", "SUPER")
    flag("tex_wheel_sp_reward_flag0", "#EE4B3B", "#B8301F")
    flag("tex_wheel_sp_reward_flag1", "#FFC22E", "#D98C0B")
    flag("tex_wheel_sp_reward_flag2", "#9B5CF6", "#4B1E99")
    glow()
    sparkle()
    ticket()
    with open("content/ui/art/atlas_common/ui_item_coin.svg") as f:
        write("content/ui/art/atlas_tiles_1/ui_coin_3.svg", f.read())
    write(f"{PREFABS}/Widgets/WheelItem.prefab",
          "// One slot of a wheel disc: sector, icon, count, special flag, win highlight and effect.\n"
          + json.dumps(slot_prefab(), indent=1) + "\n")
    write(f"{PREFABS}/Windows/WheelView.prefab",
          "// The lucky wheel: the normal page spun for tickets, the super page spun after a purchase.\n"
          + json.dumps(window_prefab(), indent=1) + "\n")


if __name__ == "__main__":
    main()

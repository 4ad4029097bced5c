# Writes the shop's templates under content/Prefab/UI (ShopPage.json, its costume slot and the
# flying diamond): edit this, then run it (python3 tools/python/templates/shop_page.py).
import json, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "Prefab", "UI")

def rt(size=(0, 0), pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    amax = amax or amin
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}}

def stretch(l=0, b=0, r=0, t=0):
    # offsets inward from each edge
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "sizeDelta": [-(l + r), -(b + t)], "anchoredPosition": [(l - r) / 2, (b - t) / 2]}}

def img(sprite=None, color="#FFFFFF", ray=False, sliced=None, preserve=False):
    f = {"color": color, "raycastTarget": ray}
    if sprite: f["sprite"] = sprite
    if sliced: f["type"] = "Sliced"; f["border"] = str(sliced)
    if preserve: f["preserveAspect"] = True
    return {"type": "Image", "fields": f}

def txt(text="", size=28, color="#FFFFFF", align="MiddleCenter", fit=True, minsize=14, outline=0):
    f = {"text": text, "fontSize": size, "color": color, "alignment": align, "richText": True, "wrap": True,
         "raycastTarget": False}
    if fit: f["bestFit"] = True; f["bestFitMinSize"] = minsize
    if outline: f["outline"] = outline; f["outlineColor"] = "#0B2A44"
    return {"type": "Text", "fields": f}

def key(k): return {"type": "LocalTextForLabel", "fields": {"textKey": k}}

def button(path, sound="UI_Button_Default"):
    return [{"type": "Button", "fields": {"targetGraphic": path, "pressedColor": [0.78, 0.78, 0.78, 1], "fadeDuration": 0}},
            {"type": "UIButtonPlaySound", "fields": {"_sound": sound}}]

def node(name, comps, children=(), active=True):
    n = {"name": name, "components": comps}
    if children: n["children"] = list(children)
    if not active: n["active"] = False
    return n

def price_button(base, name, icon, color, pos, size=(200, 64), active=True, textname="Price"):
    p = f"{base}/{name}"
    return node(name, [rt(size, pos), img("Art/UI/button_round.svg", color, True, 24)] + button(p), [
        node("Icon", [rt((40, 40), (-size[0] / 2 + 34, 0)), img(icon, preserve=True)]),
        node(textname, [rt((size[0] - 76, size[1] - 12), (22, 0)), txt("", 30, "#FFFFFF", minsize=16, outline=2)]),
    ], active)

COIN = "Art/HUD/Coin_Icon.svg"
DIA = "Art/UI/Icon_Diamond.svg"

def costume_slot():
    b = "UIShopSlot_Costume"
    grades = [("BgNormal", "#1E5A7A", "#8FF0E6"), ("BgRare", "#4B3C9A", "#C9B8FF"), ("BgEpic", "#9A5A12", "#FFDF00")]
    bgs = [node(n, [stretch(), img("Art/UI/panel_round.svg", c, False, 28)], [
        node("Frame", [stretch(), img("Art/UI/panel_frame.svg", f + "C0", False, 32)]),
        node("Glow", [rt((220, 200), (0, 90)), img("Art/UI/Shop/Card_Glow.svg", f + "60")]),
    ], i == 0) for i, (n, c, f) in enumerate(grades)]
    return node(b, [rt((250, 410)), {"type": "UIShopSlot_Costume", "fields": {
        "_iconImage": f"{b}/Icon", "_bgNormal": f"{b}/BgNormal", "_bgRare": f"{b}/BgRare", "_bgEpic": f"{b}/BgEpic",
        "_titleText": f"{b}/Title", "_descText": f"{b}/Desc", "_coinButton": f"{b}/BtnCoin",
        "_coinPrice": f"{b}/BtnCoin/Price", "_diamondButton": f"{b}/BtnDiamond", "_diamondPrice": f"{b}/BtnDiamond/Price",
        "_soldout": f"{b}/SoldOut", "_disableUI": b}},
        {"type": "RemoteConfig_DisableUI", "fields": {"Key": ""}}], bgs + [
        node("Icon", [rt((200, 130), (0, 110)), img(None, preserve=True)]),
        node("Title", [rt((226, 44), (0, 22)), txt("", 28, "#FFFFFF", minsize=16, outline=2)]),
        node("Desc", [rt((226, 110), (0, -62)), txt("", 21, "#DDF6FF", minsize=13)]),
        price_button(b, "BtnCoin", COIN, "#FF8A63", (0, -160)),
        price_button(b, "BtnDiamond", DIA, "#2F8FD8", (0, -160), active=False),
        node("SoldOut", [stretch(), img("Art/UI/panel_round.svg", "#02101CA8", True, 28)], [
            node("Stamp", [rt((76, 76), (-66, -160)), img("Art/UI/Shop/SoldOut_Stamp.svg")]),
            node("Label", [rt((130, 56), (40, -160)), txt("", 28, "#8FF0E6", "MiddleLeft", minsize=14, outline=2), key("text_shop_soldout")]),
        ], active=False),
    ])

def flying(name, sprite):
    return {"name": name, "components": [rt((44, 44)), img(sprite)]}

def tab(b, name, textkey, y):
    p = f"{b}/Tabs/{name}"
    return node(name, [rt((200, 84), (0, y), (0.5, 1), (0.5, 1), (0.5, 1)), img("Art/UI/button_round.svg", "#0C2F4F", True, 24),
                       {"type": "Toggle", "fields": {"targetGraphic": p, "graphic": f"{p}/On", "group": f"{b}/Tabs",
                                                     "pressedColor": [0.78, 0.78, 0.78, 1], "fadeDuration": 0}},
                       {"type": "UIButtonPlaySound", "fields": {"_sound": "UI_Button_Default"}}], [
        node("On", [stretch(), img("Art/UI/button_round.svg", "#23B5A6", False, 24)]),
        node("Label", [stretch(12, 6, 12, 6), txt("", 30, "#FFFFFF", minsize=16, outline=2), key(textkey)]),
    ])

def counter(b, name, icon, x):
    return node(name, [rt((210, 60), (x, -50), (1, 1), (1, 1), (1, 0.5)), img("Art/UI/button_round.svg", "#02101CB0", False, 24)], [
        node("Icon", [rt((46, 46), (-78, 0)), img(icon, preserve=True)]),
        node("Value", [rt((140, 48), (22, 0)), txt("0", 30, "#FFDF00", "MiddleRight", minsize=16, outline=2)]),
    ])

def money_slot(b, i, product):
    n = f"Money{i}"
    p = f"{b}/{n}"
    return node(n, [rt((200, 200)), img("Art/UI/panel_round.svg", "#1E5A7A", True, 28),
                    {"type": "UIShopSlot_Money", "fields": {"Product_id_android": product, "_count": f"{p}/Count",
                     "_diamondButton": f"{p}/BtnDiamond", "_diamondCount": f"{p}/BtnDiamond/Price", "_iconImage": f"{p}/Icon"}}], [
        node("Frame", [stretch(), img("Art/UI/panel_frame.svg", "#8FF0E6A0", False, 32)]),
        node("Icon", [rt((96 + 6 * i, 72 + 5 * i), (0, 48)), img("Art/UI/Shop/Coin_Pile.svg", preserve=True)]),
        node("Count", [rt((180, 40), (0, -18)), txt("", 30, "#FFDF00", minsize=16, outline=2)]),
        price_button(p, "BtnDiamond", DIA, "#2F8FD8", (0, -66), (164, 54)),
    ])

def wheel_slot(b):
    p = f"{b}/WheelSlot"
    ad = f"{p}/BtnAd"
    return node("WheelSlot", [rt((270, 416)), img("Art/UI/panel_round.svg", "#4B3C9A", True, 28),
                              {"type": "UIShopSlot_RewardAD", "fields": {"_count": f"{p}/Count", "_timer": f"{p}/Timer",
                               "_rewarderAD": ad, "_disable": f"{p}/Disable", "_gachaCount": 5}}], [
        node("Frame", [stretch(), img("Art/UI/panel_frame.svg", "#C9B8FFC0", False, 32)]),
        node("Title", [rt((246, 44), (0, 172)), txt("", 30, "#FFDF00", minsize=16, outline=2), key("text_shop_dailyreward")]),
        node("Icon", [rt((150, 150), (0, 72)), img("Art/UI/Shop/Wheel_Icon.svg", preserve=True)]),
        node("Tooltip", [rt((246, 60), (0, -40)), txt("", 18, "#E8E0FF", minsize=12), key("text_shop_dailyreward_tooltip")]),
        node("Count", [rt((246, 36), (0, -88)), txt("", 24, "#FFFFFF", minsize=13, outline=2)]),
        node("BtnAd", [rt((226, 72), (0, -154)), img("Art/UI/button_round.svg", "#23B5A6", True, 24)] + button(ad) + [
            {"type": "CanvasGroup", "fields": {"alpha": 1}},
            {"type": "UIButton_RewarderAD", "fields": {"_adUnitID": "Rewarded_Roulette", "_wait": f"{ad}/Wait",
             "_freeObject": f"{ad}/Free", "_adObject": f"{ad}/AdIcon"}}], [
            node("AdIcon", [rt((46, 46), (-80, 0)), img("Art/UI/Icon_Ad.svg")]),
            node("Free", [rt((46, 46), (-80, 0)), img("Art/UI/Icon_Free.svg")], active=False),
            node("Label", [rt((150, 56), (24, 0)), txt("", 26, "#FFFFFF", minsize=13, outline=2), key("text_shop_view_ad")]),
            node("Wait", [stretch(), img("Art/UI/button_round.svg", "#0C2F4FA0", False, 24)], [
                node("Dots", [rt((120, 40)), img("Art/UI/Icon_Wait.svg")])], active=False),
        ]),
        node("Disable", [rt((226, 72), (0, -154)), img("Art/UI/button_round.svg", "#02101CC8", True, 24)], [
            node("Icon", [rt((40, 40), (-84, 0)), img("Art/UI/Icon_Wait.svg", preserve=True)]),
        ], active=False),
        node("Timer", [rt((150, 40), (22, -154)), txt("", 28, "#FFDF00", minsize=14, outline=2)], active=False),
    ])

def overlay_dim():
    return node("Dim", [stretch(), img(None, "#020C18C0", True)])

def buy_box(b):
    p = f"{b}/BuyBox"
    pn = f"{p}/Panel"
    return node("BuyBox", [stretch(), {"type": "UIShop_BuyMessageBox", "fields": {"_confirm": f"{pn}/Confirm",
                "_text_value": f"{pn}/Value", "_text_notEnough": f"{pn}/NotEnough", "_BuyButton": f"{pn}/Confirm/BtnBuy",
                "_closeButton": f"{pn}/BtnClose", "punchScale": pn}}], [
        overlay_dim(),
        node("Panel", [rt((600, 340)), img("Art/UI/panel_round.svg", "#0C2F4F", True, 32)], [
            node("Frame", [stretch(), img("Art/UI/panel_frame.svg", "#23B5A6B0", False, 32)]),
            node("Value", [rt((520, 150), (0, 50)), txt("", 34, "#FFFFFF", minsize=16)]),
            node("NotEnough", [rt((520, 150), (0, 50)), txt("", 34, "#FF8A63", minsize=16)], active=False),
            node("Confirm", [rt((600, 100), (0, -100))], [
                node("BtnBuy", [rt((260, 84)), img("Art/UI/button_round.svg", "#FF8A63", True, 24)] + button(f"{pn}/Confirm/BtnBuy", "UI_Button_Confirm"), [
                    node("Label", [stretch(10, 4, 10, 4), txt("", 36, "#FFFFFF", minsize=16, outline=2), key("text_shop_buy")])]),
            ]),
            node("BtnClose", [rt((64, 64), (-6, -6), (1, 1), (1, 1), (0.5, 0.5)), img("Art/UI/close_disc.svg", "#FFFFFF", True)] + button(f"{pn}/BtnClose")),
        ]),
    ], active=False)

def get_costume(b):
    p = f"{b}/GetCostume"
    pn = f"{p}/Panel"
    def badge(n, k, c, active):
        return node(n, [rt((190, 50), (0, -112)), img("Art/UI/Shop/Grade_Ribbon.svg", c)], [
            node("Label", [rt((124, 30)), txt("", 24, "#0B2A44", minsize=12), key(k)])], active)
    return node("GetCostume", [stretch(), {"type": "UIShop_GetCostume", "fields": {"_normal": f"{pn}/Normal",
                "_rare": f"{pn}/Rare", "_epic": f"{pn}/Epic", "_treasure": f"{pn}/Treasure", "_no": f"{pn}/No",
                "_name": f"{pn}/Name", "_iconImage": f"{pn}/Icon", "_confirmButton": f"{pn}/BtnOk"}}], [
        overlay_dim(),
        node("Panel", [rt((560, 500)), img("Art/UI/panel_round.svg", "#0C2F4F", True, 32)], [
            node("Frame", [stretch(), img("Art/UI/panel_frame.svg", "#FFDF00C0", False, 32)]),
            node("Glow", [rt((400, 300), (0, 85)), img("Art/UI/Shop/Card_Glow.svg", "#FFF6A880")]),
            node("Header", [rt((520, 56), (0, 210)), txt("", 38, "#FFDF00", minsize=18, outline=2), key("text_shop_get_costume")]),
            node("Treasure", [rt((260, 260), (0, 85)), img("Art/UI/Shop/Card_Glow.svg", "#8FF0E6A0")], active=False),
            node("Icon", [rt((280, 180), (0, 85)), img(None, preserve=True)]),
            node("No", [rt((200, 30), (0, -22)), txt("", 22, "#8FF0E6", minsize=12)]),
            node("Name", [rt((500, 44), (0, -60)), txt("", 32, "#FFFFFF", minsize=16, outline=2)]),
            badge("Normal", "text_submarine_grade1", "#8FF0E6", True),
            badge("Rare", "text_submarine_grade2", "#C9B8FF", False),
            badge("Epic", "text_submarine_grade3", "#FFDF00", False),
            node("BtnOk", [rt((250, 72), (0, -190)), img("Art/UI/button_round.svg", "#FF8A63", True, 24)] + button(f"{pn}/BtnOk", "UI_Button_Confirm"), [
                node("Label", [stretch(10, 4, 10, 4), txt("OK", 34, "#FFFFFF", minsize=16, outline=2), key("text_confirm")])]),
        ]),
    ], active=False)

PIE_COLOURS = ["#23B5A6", "#2F8FD8", "#FF8A63", "#4B3C9A"]

def wheel(b):
    p = f"{b}/Wheel"
    w = f"{p}/Board/Spin"
    pies = []
    for k in range(8):
        pp = f"{w}/Pie{k}"
        pies.append(node(f"Pie{k}", [stretch(), img("Art/UI/Shop/Wheel_Pie.svg", PIE_COLOURS[k % 4]),
                                     {"type": "UIShop_WheelSpinner_Pie", "fields": {"LightOn": f"{pp}/Light", "Coin": f"{pp}/Coin",
                                      "Diamond": f"{pp}/Diamond", "ValueText": f"{pp}/Value"}}], [
            node("Light", [stretch(), img("Art/UI/Shop/Wheel_PieLight.svg")], active=False),
            node("Coin", [rt((54, 54), (0, 150)), img(COIN, preserve=True)]),
            node("Diamond", [rt((54, 54), (0, 150)), img(DIA, preserve=True)], active=False),
            node("Value", [rt((110, 40), (0, 96)), txt("", 28, "#FFFFFF", minsize=14, outline=2)]),
        ]))
    return node("Wheel", [stretch(), {"type": "UIShop_WheelSpinner", "fields": {"_wheelObject": w, "_close": f"{p}/Board/BtnClose",
                 "Duration": 3, "spinCount": 10, "EaseType": "OutQuad"}}], [
        overlay_dim(),
        node("Board", [rt((560, 600), (0, -10))], [
            node("Title", [rt((520, 56), (0, 282)), txt("", 40, "#FFDF00", minsize=18, outline=3), key("text_shop_dailyreward")]),
            node("Spin", [rt((500, 500), (0, -20))], pies),
            node("Rim", [rt((512, 512), (0, -20)), img("Art/UI/Shop/Wheel_Rim.svg")]),
            node("Hub", [rt((96, 96), (0, -20)), img("Art/UI/Shop/Wheel_Hub.svg")]),
            node("Pointer", [rt((64, 80), (0, 222)), img("Art/UI/Shop/Wheel_Pointer.svg")]),
            node("BtnClose", [rt((72, 72), (250, 250)), img("Art/UI/close_disc.svg", "#FFFFFF", True)] + button(f"{p}/Board/BtnClose")),
        ]),
    ], active=False)

def page():
    b = "ShopPage"
    cp = f"{b}/Content/CostumePage"
    mp = f"{b}/Content/MoneyPage"
    costume_page = node("CostumePage", [stretch(), {"type": "UIShopPage_Costume", "fields": {"CostumeScroll": cp,
        "CostumeScrollContent": f"{cp}/Viewport/Content", "_slotPath": "Prefab/UI/ShopPage/Slot/UIShopSlot_Costume"}},
        {"type": "ScrollRect", "fields": {"content": f"{cp}/Viewport/Content", "viewport": f"{cp}/Viewport",
                                          "horizontal": True, "vertical": False, "movementType": "Elastic", "inertia": True}},
        img(None, "#00000000", True)], [
        node("Viewport", [stretch(), {"type": "RectMask", "fields": {}}], [
            node("Content", [rt((0, 430), (0, 0), (0, 0.5), (0, 0.5), (0, 0.5)),
                             {"type": "HorizontalLayoutGroup", "fields": {"padding": "10 10 10 10", "spacing": 22,
                                                                          "childAlignment": "MiddleLeft", "controlChildSize": False}},
                             {"type": "ContentSizeFitter", "fields": {"horizontalFit": "PreferredSize"}}]),
        ]),
    ])
    money_page = node("MoneyPage", [stretch()], [
        node("Row", [rt((760, 430)), {"type": "HorizontalLayoutGroup", "fields": {"spacing": 24, "childAlignment": "MiddleCenter",
                                                                                    "controlChildSize": False}}], [
            wheel_slot(f"{mp}/Row"),
            node("Grid", [rt((424, 424)), {"type": "GridLayoutGroup", "fields": {"cellSize": [200, 200], "spacing": [20, 20],
                      "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "MiddleCenter"}}],
                 [money_slot(f"{mp}/Row/Grid", i + 1, pid) for i, pid in enumerate([2001, 2002, 2003, 2004])]),
        ]),
    ], active=False)
    return node(b, [stretch(), {"type": "Canvas", "fields": {"overrideSorting": True, "sortOrder": 60}},
                    {"type": "CanvasScaler", "fields": {"referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}},
                    {"type": "UIShopPage", "fields": {"_toggle_costume": f"{b}/Tabs/TabCostume", "_toggle_money": f"{b}/Tabs/TabMoney",
                     "_costumePage": cp, "_moneyPage": mp, "title_kor": f"{b}/Header/TitleKor", "title_eng": f"{b}/Header/Title",
                     "title_jp": f"{b}/Header/TitleJp", "_close": f"{b}/Header/BtnClose", "_coinValue": f"{b}/Header/Coins/Value",
                     "_diamondValue": f"{b}/Header/Diamonds/Value", "_coinCollect": f"{b}/CoinCollect",
                     "_diamondCollect": f"{b}/DiamondCollect", "_getCostume": f"{b}/GetCostume", "_buyMessageBox": f"{b}/BuyBox",
                     "_wheelSpinner": f"{b}/Wheel"}}], [
        node("Background", [stretch(), img(None, "#06223A", True)]),
        node("Band", [rt((0, 100), (0, 0), (0, 1), (1, 1), (0.5, 1)), img(None, "#0C2F4F")]),
        node("Header", [rt((0, 100), (0, 0), (0, 1), (1, 1), (0.5, 1))], [
            node("Title", [rt((360, 70), (40, -50), (0, 1), (0, 1), (0, 0.5)), txt("", 46, "#FFDF00", "MiddleLeft", minsize=20, outline=3), key("text_shop_title")]),
            node("TitleKor", [rt((360, 70), (40, -50), (0, 1), (0, 1), (0, 0.5)), txt("상점", 48, "#FFDF00", "MiddleLeft", minsize=20, outline=3)], active=False),
            node("TitleJp", [rt((360, 70), (40, -50), (0, 1), (0, 1), (0, 0.5)), txt("ショップ", 48, "#FFDF00", "MiddleLeft", minsize=20, outline=3)], active=False),
            counter(b, "Diamonds", DIA, -110),
            counter(b, "Coins", COIN, -340),
            node("BtnClose", [rt((72, 72), (-24, -50), (1, 1), (1, 1), (1, 0.5)), img("Art/UI/close_disc.svg", "#FFFFFF", True)] + button(f"{b}/Header/BtnClose")),
        ]),
        node("Tabs", [rt((220, 0), (24, -124), (0, 0), (0, 1), (0, 1)), {"type": "ToggleGroup", "fields": {"allowSwitchOff": False}}], [
            tab(b, "TabCostume", "text_shop_tab_costume", -44),
            tab(b, "TabMoney", "text_shop_tab_money", -144),
        ]),
        node("Content", [stretch(260, 20, 24, 116)], [costume_page, money_page]),
        node("CoinCollect", [stretch(), {"type": "UICoinCollect", "fields": {"maxCoins": 20, "animatedCoinPrefab": f"{b}/CoinCollect/Icon",
             "target": f"{b}/Header/Coins/Icon", "spread": 40, "spread_end": 10, "minAnimDuration": 0.5, "maxAnimDuration": 0.9,
             "easeType": "InOutQuad"}}], [{"name": "Icon", "template": "Prefab/UI/FlyingIcon_Coin", "active": False}]),
        node("DiamondCollect", [stretch(), {"type": "UICoinCollect", "fields": {"maxCoins": 20, "animatedCoinPrefab": f"{b}/DiamondCollect/Icon",
             "target": f"{b}/Header/Diamonds/Icon", "spread": 40, "spread_end": 10, "minAnimDuration": 0.5, "maxAnimDuration": 0.9,
             "easeType": "InOutQuad"}}], [{"name": "Icon", "template": "Prefab/UI/ShopPage/FlyingIcon_Diamond", "active": False}]),
        wheel(b),
        buy_box(b),
        get_costume(b),
    ], active=False)

def write(path, tree):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")

write("ShopPage.json", page())
write("ShopPage/Slot/UIShopSlot_Costume.json", costume_slot())
write("ShopPage/FlyingIcon_Diamond.json", flying("FlyingIcon_Diamond", DIA))

"""The one palette every Tezmo picture draws from."""

INK = "#3A2547"          # outlines and dark details (deep plum, never pure black)
INK_SOFT = "#5B4470"
WHITE = "#FFFFFF"
SHADOW = "#2A1B3A"

BRICK = {
    "Red":    {"base": "#FF5D73", "light": "#FF9AA8", "dark": "#D93A57", "deep": "#A3243F"},
    "Yellow": {"base": "#FFC83D", "light": "#FFE58A", "dark": "#EE9A12", "deep": "#B26A06"},
    "Blue":   {"base": "#3DA9FF", "light": "#8AD0FF", "dark": "#2176DA", "deep": "#174FA0"},
    "Green":  {"base": "#5CD16A", "light": "#A2EDA9", "dark": "#2EA345", "deep": "#1B7231"},
    "Purple": {"base": "#A66CFF", "light": "#CFAAFF", "dark": "#7A45DB", "deep": "#5528A6"},
}
COLOR_NAMES = ["Red", "Yellow", "Blue", "Green", "Purple"]

CREAM = "#FFF5E1"
CREAM_D = "#F1D9B0"
CREAM_DD = "#D9B27E"
WOOD = "#C47F4E"
WOOD_D = "#8A5230"

NAVY = "#2B3468"
NAVY_L = "#3F4C8C"
NAVY_LL = "#56659F"
NAVY_D = "#1C2148"

SKY_T = "#6FCBFF"
SKY_B = "#D2F3FF"
GRASS = "#86DB5C"
GRASS_D = "#55B43F"
GRASS_DD = "#3A8C34"
DIRT = "#E2B47A"
DIRT_D = "#C08A52"

GOLD = "#FFCE2E"
GOLD_L = "#FFF0A0"
GOLD_D = "#E8961A"
GOLD_DD = "#B4650C"

SILVER = "#E3ECF5"
SILVER_D = "#A9B8CB"
SKIN = "#FFD8B5"
SKIN_D = "#F0B78E"
BLUSH = "#FF9E9E"

HP = {"base": "#FF4F6A", "light": "#FF8C9C", "dark": "#C92A48"}
EXP = {"base": "#46C8FF", "light": "#9BE6FF", "dark": "#1E8FD6"}
OK = {"base": "#63D35A", "light": "#A4EE8E", "dark": "#2F9E3A"}
GREY = {"base": "#B6B2C4", "light": "#DAD7E4", "dark": "#8A859C"}

BUTTONS = {
    "green": OK,
    "yellow": {"base": "#FFC533", "light": "#FFE48A", "dark": "#E38F10"},
    "blue": {"base": "#3FA2FF", "light": "#8ACDFF", "dark": "#1E6CD0"},
    "red": {"base": "#FF5B6E", "light": "#FF9DA8", "dark": "#D02E4C"},
    "purple": {"base": "#A56BFF", "light": "#CDA8FF", "dark": "#7440D6"},
    "grey": GREY,
}

RANKS = {  # card backgrounds of the strength choice, by rarity
    1: {"base": "#7FB6E8", "light": "#C3E2FF", "dark": "#4E82C0", "gem": "#DDF0FF"},
    2: {"base": "#6AD17A", "light": "#BDF5C2", "dark": "#3A9E4F", "gem": "#E3FFE6"},
    3: {"base": "#B07BFF", "light": "#E0C8FF", "dark": "#7B4AD6", "gem": "#F4EBFF"},
    4: {"base": "#FFB732", "light": "#FFE7A0", "dark": "#E07B10", "gem": "#FFF6D6"},
}

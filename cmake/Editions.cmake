# What each edition is called and which language it speaks, for its
# version resource and its installer: language id of the version
# resource, the resource script's LANGUAGE pair, the product's full name
# and the name of the installer's language.
set(MIREL_EDITION_FACTS_zh-TW 0404 LANG_CHINESE SUBLANG_CHINESE_TRADITIONAL
    "Orvo 遊戲滑鼠 Mirel" TradChinese)
set(MIREL_EDITION_FACTS_zh-CN 0804 LANG_CHINESE SUBLANG_CHINESE_SIMPLIFIED
    "Orvo 游戏鼠标 Mirel" SimpChinese)
set(MIREL_EDITION_FACTS_hu 040e LANG_HUNGARIAN SUBLANG_DEFAULT
    "Orvo Mirel játékegér" Hungarian)

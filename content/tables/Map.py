"""The campaign. Each chapter crosses the five lands; the numbers come from _curves.py."""
import _curves as curves

FIRST_MAP_ID = 1001

# By MapIndex: the land's two common enemies, and its boss.
LANDS = [(6001, 6002, 7001), (6003, 6004, 7002), (6005, 6006, 7003), (6007, 6008, 7004), (6009, 6010, 7005)]

CHAPTERS = [
    ("The First Spark", "最初的星火"),
    ("A Trail of Embers", "余烬小径"),
    ("Smoke on the Wind", "风中轻烟"),
    ("The Lost Lantern", "遗失的提灯"),
    ("Strangers at the Fire", "篝火旁的陌生人"),
    ("The Long Dusk", "漫长的黄昏"),
    ("Ash and Honey", "灰烬与蜂蜜"),
    ("The Beacon Keepers", "守烽人"),
    ("A Cold Hearth", "冰冷的炉膛"),
    ("Halfway to Morning", "长夜过半"),
    ("The Stolen Flame", "被盗的火种"),
    ("Footprints in Soot", "煤灰上的足迹"),
    ("The Moth Court", "飞蛾王庭"),
    ("Night Without Stars", "无星之夜"),
    ("What the Coals Remember", "炭火的记忆"),
    ("The Last Tinder", "最后的火绒"),
    ("Against the Gale", "逆风而行"),
    ("The Sleeping Sun", "沉睡的太阳"),
    ("A Thousand Candles", "千烛之光"),
    ("Daybreak", "破晓"),
]

# The places of each land, which the chapters visit in turn.
PLACES = [
    [
        ("The mushrooms of Clover Lane are in a foul mood.", "三叶草小路上的蘑菇正在闹脾气。"),
        ("Something stirs under the old bridge at Mossy Ford.", "青苔渡口的老桥下有什么在蠢动。"),
        ("The mill has stopped, and the buzzing is getting louder.", "磨坊停了，嗡嗡声却越来越响。"),
        ("Great hoofprints lead through the trampled orchard.", "巨大的蹄印穿过被踏平的果园。"),
        ("No one has come back from Bramble Hollow with clean boots.", "从荆棘谷回来的人，靴子没有一双是干净的。"),
    ],
    [
        ("The stones of Cinder Gap are hot enough to bake on.", "焦岩隘口的石头烫得能烤面包。"),
        ("Imps have set up a toll on the Scorched Stair.", "小鬼们在焦石阶上设了关卡。"),
        ("At Kettle Springs, even the puddles bite.", "在沸壶泉，连水洼都会咬人。"),
        ("Old ribs arch over the road. Their owner had children.", "巨兽的肋骨拱立在路上。它早已死去，可它的子孙还活着。"),
        ("A snore rolls down the canyon, smelling of smoke.", "一阵带着烟味的鼾声滚过峡谷。"),
    ],
    [
        ("Wolves are singing along Shiver Pass.", "冰封山口上，群狼正在引吭高歌。"),
        ("That snowman was farther away a moment ago.", "那个雪人刚才明明没有这么近。"),
        ("Mirror Tarn creaks under every step.", "镜湖的冰面每走一步都吱嘎作响。"),
        ("Speak softly beneath the Hanging Drift.", "在悬雪崖下，请小声说话。"),
        ("The summit beacon has frozen in mid-flicker.", "山顶的烽火在摇曳中被冻住了。"),
    ],
    [
        ("The lanterns of Willow Mire lead the wrong way.", "垂柳泥沼的灯火总把人引向歧途。"),
        ("Some of the stepping stones are croaking.", "有几块垫脚石在呱呱叫。"),
        ("The ferry is waiting. The ferryman is see-through.", "渡船在等候，船夫却是半透明的。"),
        ("Someone is stirring a very large pot in the reeds.", "芦苇丛里有人在搅一口很大的锅。"),
        ("Two moons float in Stillwater, and one of them blinks.", "静水潭里浮着两个月亮，其中一个会眨眼。"),
    ],
    [
        ("The guards of the Sun Gate never heard that the war ended.", "太阳门的卫兵从未听说战争已经结束。"),
        ("Scarabs are rolling the daylight away, piece by piece.", "甲虫们正把日光一块一块地滚走。"),
        ("In the Hall of Dials it is always noon.", "在日晷大厅里，永远是正午。"),
        ("One of these statues is breathing.", "这些雕像里，有一尊在呼吸。"),
        ("An old brazier waits for the spark you carry.", "古老的火盆正等着你带来的火种。"),
    ],
]


# At the last stage the bosses of all five lands stand together, and the road ends with them.
LAST_STEP = curves.MAP_COUNT - 1
LAST_STAGE = (
    "The bosses of all five lands stand together before the last fire.",
    "五方之地的首领齐聚在最后的篝火前。",
)


def has_boss(chapter, land):
    """Every third map, which goes round all the lands; the first chapter saves its boss for the end."""
    return (chapter + land) % 3 == 1 and (chapter > 0 or land == len(LANDS) - 1)


def enemies(step, chapter, land):
    if step == LAST_STEP:
        return [boss for _, _, boss in LANDS]
    first, second, boss = LANDS[land]
    visitors = LANDS[(land + 1 + chapter % 4) % len(LANDS)]
    lineup = [boss if has_boss(chapter, land) else first, second, first, second, visitors[0], visitors[1]]
    return lineup[: curves.enemy_count(step)]


def power(step, chapter, land):
    if step == LAST_STEP:
        return curves.enemy_power(step) * curves.LAST_LINEUP_POWER
    return curves.enemy_power(step) * (curves.BOSS_LINEUP_POWER if has_boss(chapter, land) else 1)


def rows():
    for step in range(curves.MAP_COUNT):
        chapter, land = divmod(step, len(LANDS))
        title, place = CHAPTERS[chapter], PLACES[land][chapter % len(PLACES[land])]
        if step == LAST_STEP:
            place = LAST_STAGE
        lineup = enemies(step, chapter, land)
        level = round(curves.expected_level(step))
        multiplier = round(power(step, chapter, land), 2)
        yield {
            "MapID": FIRST_MAP_ID + step,
            # The chapter's name stands on a line of its own, named as a chapter so that it reads as a heading.
            "Desc:en": f"Chapter {chapter + 1}: {title[0]}\n{place[0]}",
            "Desc:zh": f"第{chapter + 1}章：{title[1]}\n{place[1]}",
            "Chapters": chapter + 1,
            "MapIndex": land + 1,
            "MapFlag": f"{chapter + 1}-{land + 1}",
            "MapLevel": level,
            **{f"Enemy{i}": lineup[i] if i < len(lineup) else 0 for i in range(curves.TEAM_SIZE)},
            "EnemyLevel": level,
            "AttackParam": multiplier,
            "ArmorParam": multiplier,
            "HPParam": multiplier,
            "DropCoin": curves.tidy(curves.first_win_coins(step)),
            "DropDiamond": curves.first_win_diamonds(step, land == len(LANDS) - 1),
            "DropExp": curves.tidy(curves.first_win_exp(step)),
            "HookCoin": curves.tidy(curves.idle_coins(step)),
            "HookExp": curves.tidy(curves.idle_exp(step)),
        }

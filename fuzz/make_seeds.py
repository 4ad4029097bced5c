#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/ from the content and
from small hand-made cases of each format. Run again after a format changes."""
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(ROOT, "fuzz", "corpus")
TABLES = os.path.join(ROOT, "content", "Tables")
# The load order of the tables (TableManager), by content file.
ORDER = ["missile_level", "missile_pattern", "obstacle", "obstacle_level", "obstacle_pattern", "friends",
         "friends_level", "trigger", "item", "speed", "skill", "skilltype", "define", "coin_pattern",
         "localstring", "costume", "friend", "Treasure", "sound", "shop", "reward", "gacha_table_daily",
         "attendance", "item_define"]
MAX_SEED = 4096  # long seeds make every run slow; the start of a table shows its shape


def put(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def table(name):
    with open(os.path.join(TABLES, name + ".txt"), "rb") as f:
        data = f.read()
    if len(data) > MAX_SEED:
        data = data[:data.rfind(b"\n", 0, MAX_SEED) + 1]
    return data


def string7(text):
    data = text.encode()
    n, out = len(data), bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        out.append(b | (0x80 if n else 0))
        if not n:
            return bytes(out) + data


def entries(items):
    out = struct.pack("<i", len(items))
    for name, size, version, keys in items:
        out += string7(name) + struct.pack("<Iii", size, version, len(keys)) + b"".join(string7(k) for k in keys)
    return out


def bundle(payloads):
    toc = b""
    offset = 24 + sum(2 + len(n.encode()) + 12 for n, _ in payloads)
    body = b""
    for name, data in payloads:
        toc += struct.pack("<H", len(name.encode())) + name.encode() + struct.pack("<III", offset, len(data),
                                                                                   zlib.crc32(data))
        offset += len(data)
        body += data
    size = 24 + len(toc) + len(body)
    return b"ZBDL" + struct.pack("<IIIII", 1, size, len(payloads), len(toc), zlib.crc32(toc)) + toc + body


def deflate(data):
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()


for i, name in enumerate(ORDER):
    put("fuzz_table_reader", name, table(name))
    put("fuzz_row_readers", name, bytes([i]) + table(name))
for name, text in [("quotes", b'"a,b",c\n"say ""hi""",x"y"\r\n""\n"open\nrow'), ("bom", b"\xef\xbb\xbf1,2\n\n 3 ,4,\n"),
                   ("lists", b"1,3;4;5,,;\n2,-2147483648,2147483647,1e5\n")]:
    put("fuzz_table_reader", name, text)
    put("fuzz_row_readers", name, bytes([9]) + text)

catalogue = [("tables.bundle", 1234, 1, ["Assets/Bundles/Tables/speedFile.txt", "Assets/Bundles/Tables/x.txt"]),
             ("ui/templates.bundle", 99, 2, ["Assets/Bundles/Prefab/UI/UIMainRoot.json"])]
local = struct.pack("<iii", 0x75318642, 0, 0) + entries(catalogue)
remote = struct.pack("<iiiI", 0x13572468, 0, 0, 77) + entries(catalogue)
put("fuzz_catalogue", "local", local)
put("fuzz_catalogue", "local-empty", struct.pack("<iiii", 0x75318642, 0, 0, 0))
put("fuzz_catalogue", "remote", deflate(remote))
put("fuzz_inflate", "remote-catalogue", deflate(remote))
put("fuzz_inflate", "text", deflate(table("speed")))
put("fuzz_inflate", "stored", b"\x01\x05\x00\xfa\xffhello")

put("fuzz_bundle", "two", bundle([("Assets/Bundles/Tables/speedFile.txt", table("speed")[:200]),
                                  ("Assets/Bundles/Prefab/A.json", b'{"name": "A"}')]))
put("fuzz_bundle", "empty", bundle([]))

put("fuzz_prefs", "saved", b'{\n "float": {"SOUND_VOL_BGM": 0.5},\n "int": {"Language": 2, "Tutorial": 9},\n'
                           b' "string": {"DARK_CDN_URL": "https://cdn.example/x"},\n "version": 1\n}')
put("fuzz_prefs", "deep", b'{"version":1,"int":{"a":' + b"[" * 50 + b"]" * 50 + b"}}")
put("fuzz_prefs", "odd", b'{"version":1,"int":{"a":3000000000,"b":1.5},"float":{"c":1e300},"string":{"d":3}}')

prefabs = os.path.join(ROOT, "content", "Prefab")
for folder, _, files in sorted(os.walk(prefabs)):
    for file in sorted(files):
        path = os.path.join(folder, file)
        if file.endswith(".json") and os.path.getsize(path) <= MAX_SEED:
            with open(path, "rb") as f:
                put("fuzz_template", os.path.relpath(path, prefabs).replace("/", "_"), f.read())

put("fuzz_input_log", "run", b"input-log 2\nseed 7\nset --run\nset --lang ko\ndt 0 0.0166666675\n12 down 0 640.5 360\n"
                             b"13 move 0 650 361.25\n14 up 0 650 361.25\n20 back 0 0 0\n30 hold 0 0 0\n31 release 0 0 0\n"
                             b"dt 40 0.0333333351\n41 blur 0 0 0\n50 focus 0 0 0\n60 cancel 1 0 0\n61 pause 0 0 0\nend 100\n")
put("fuzz_input_log", "crlf", b"input-log 2\r\nseed 18446744073709551615\r\n\r\n1 down 3 1e-07 -2\r\nend 2\r\n")
put("fuzz_input_log", "empty-run", b"input-log 2\nend 0\n")

# The wire records, as the reader lists them (fuzz/WireRecordsFuzz.cpp), each with every field
# set to a value of its type.
WIRE = os.path.join(ROOT, "game", "wire")
RECORDS = ["Login_Request", "StageResult_Request", "Costume_Request", "FriendReward_Request", "Treasrue_Request",
           "RankingLoad_Request", "BuyItem_Request", "Version_Response", "TokenData", "Login_Response", "MyRank",
           "RewardData", "StageResult_Response", "Costume_Response", "FriendReward", "FriendReward_Response",
           "Treasrue_Response", "Attendance_Response", "RankData", "RankingLoad_Response", "RankHistoryData",
           "RankingHistory_Response", "BuyInfo", "AD_Data_Response", "ShopInfo_Response", "BuyStore_Response",
           "DailyReward_Response", "AccountSignIn_Request", "Refresh_Request", "Identity_Response",
           "RemoteConfig_Response", "AnalyticsEvent", "AnalyticsBatch_Request", "AnalyticsBatch_Response",
           "UserFriend_Data", "UserData", "UserItem_Data", "UserBuy_Data", "UserAttendance_Data", "UserData_Response"]


def wire_structs():
    import re
    members, fields = {}, {}
    for name in sorted(os.listdir(WIRE)):
        if not name.endswith(".h"):
            continue
        with open(os.path.join(WIRE, name)) as f:
            text = f.read()
        for m in re.finditer(r"^struct (\w+) \{(.*?)^\};", text, re.S | re.M):
            decls = {}
            for d in re.finditer(r"^\s+([\w:<>, ]+?)\s+(\w+)(?: = [^;]*)?;", m.group(2), re.M):
                decls[d.group(2)] = d.group(1)
            members[m.group(1)] = decls
        for m in re.finditer(r"WireFields\(const (\w+)\*\)(.*?)^\}", text, re.S | re.M):
            fields[m.group(1)] = re.findall(r'Field\{"(\w+)", &\w+::(\w+)\}', m.group(2))
    return members, fields


def wire_sample(record, members, fields):
    def value(t):
        t = t.strip()
        if t.startswith("std::vector<"):
            return [value(t[len("std::vector<"):-1])]
        if t in members:
            return wire_sample(t, members, fields)
        if t == "bool":
            return True
        if t == "std::string":
            return "a"
        if "Json" in t:
            return {"k": [1, "v"]}
        return 1
    return {name: value(members[record].get(member, "int")) for name, member in fields.get(record, [])}


import json  # noqa: E402
members, fields = wire_structs()
samples = {r: json.dumps(wire_sample(r, members, fields)).encode() for r in RECORDS}
for i, r in enumerate(RECORDS):
    put("fuzz_wire_records", r, bytes([i]) + samples[r])

# The server's paths in the dispatch's order (sorted), each with its request record's body.
PATHS = {"analytics/events": "AnalyticsBatch_Request", "config/fetch": None, "health": None,
         "identity/account": "AccountSignIn_Request", "identity/anonymous": None,
         "identity/refresh": "Refresh_Request", "identity/signout": None, "zuli/attendance/adreward": None,
         "zuli/attendance/reward": None, "zuli/auth/load": None, "zuli/auth/login": "Login_Request",
         "zuli/collect/costume/equip": "Costume_Request", "zuli/collect/friend/reward": "FriendReward_Request",
         "zuli/collect/treasure/complete": "Treasrue_Request", "zuli/rank/get": "RankingLoad_Request",
         "zuli/rank/history": None, "zuli/shop/adview": None, "zuli/shop/buy/item": "BuyItem_Request",
         "zuli/shop/info": None, "zuli/stage/result": "StageResult_Request", "zuli/version": None}
for i, path in enumerate(sorted(PATHS)):
    body = samples[PATHS[path]] if PATHS[path] else b"{}"
    put("fuzz_server_dispatch", path.replace("/", "_"), bytes([i, 1]) + body)
# A tower of arrays in a free-form value (it once overflowed the server's stack).
put("fuzz_server_dispatch", "deep-params", bytes([sorted(PATHS).index("analytics/events"), 1]) +
    b'{"events":[{"name":"x","params":' + b"[" * 1000 + b"]" * 1000 + b"}]}")

# The online client's answers: one call per seed (its operation, how it ends, the body), and
# one session of calls in a row, as fuzz_web_answers reads them.
SAVE = {"uid": "u1", "name": "n", "coin": 1000, "fcash": 5, "pcash": 1,
        "user_data": {"costume": 2, "season": 1, "rank": 3, "score": 900, "percent": 10},
        "item_data": [{"item_id": 1, "count": 1}, {"item_id": 201, "count": 4}], "buy_data": [{"product_id": 1000}],
        "attendance": {"day_count": 2, "reward": [True, False], "ad_reward": [False, False]},
        "friend": [{"friend_id": 1, "friend_count": 9}], "treasure": [202], "err_code": 0}
RANK = {"rank": 3, "percent": 10, "uid": "u1", "costume": 2, "name": "n", "score": 900}
ANSWERS = [
    ("login", 0, {"token": {"uid": "u1"}, "session_key": "s-1", "name": "n"}),
    ("load", 1, {"err_msg": "", "data": SAVE}),
    ("stage_result", 2, {"coin": 1300, "pcash": 1, "fcash": 5,
                         "rank": {"costume": 2, "season": 1, "rank": 2, "score": 1200, "percent": 8},
                         "box_result": [{"type": 6, "reward_id": 201, "count": 1}, {"type": 1, "reward_id": 1, "count": 50}],
                         "friend": [{"friend_id": 1, "friend_count": 10}], "err_code": 0}),
    ("costume", 3, {"err_code": 0, "err_msg": ""}),
    ("friend_reward", 4, {"err_code": 0, "err_msg": "", "coin": 1500, "fcash": 5, "pcash": 1,
                          "friend": {"friend_id": 1, "friend_count": 0}, "reward": {"type": 1, "count": 500}}),
    ("treasure", 5, {"err_code": 0, "err_msg": "", "treasure": 201}),
    ("ranking", 6, {"rank": RANK, "season": "2027-01", "err_msg": "", "top_100": [RANK, dict(RANK, rank=1, uid="u2")]}),
    ("ranking_history", 7, {"rank_history": {"uid": "u1", "now_season": "2027-01", "now_rank": 3, "now_score": 900,
                                             "now_costume": 2, "best_season": "2026-52", "best_rank": 1,
                                             "best_score": 2000, "best_costume": 1, "join": 4, "top1_count": 1,
                                             "top2_count": 0, "top3_count": 2, "top100_count": 4,
                                             "top1percent_count": 1}, "result": "ok"}),
    ("attendance", 8, {"err_code": 0, "err_msg": "", "coin": 1600, "fcash": 6, "pcash": 1,
                       "reward": {"type": 1, "reward_id": 0, "count": 100}}),
    ("attendance_ad", 9, {"err_code": 0, "err_msg": "", "coin": 1700, "fcash": 6, "pcash": 1,
                          "reward": {"type": 2, "reward_id": 0, "count": 1}}),
    ("shop_info", 10, {"result": "ok", "buy_info": [{"product_id": 1000, "at": 0}], "ad_data": {"at": 0, "view_count": 2}}),
    ("buy_item", 11, {"coin": 700, "fcash": 6, "pcash": 1, "result": "ok",
                      "reward": [{"type": 4, "reward_id": 3, "count": 1}, {"type": 4, "reward_id": 4, "count": 1}]}),
    ("daily_reward", 12, {"coin": 1900, "fcash": 7, "pcash": 1, "ad_data": {"at": 60, "view_count": 3}, "result_id": 2}),
    ("version", 13, {"version": {"maintenance": "", "ios_version": ["1.0.0"], "aos_version": ["1.0.0"]}}),
]
for name, op, answer in ANSWERS:
    put("fuzz_web_answers", name, bytes([op, 0]) + json.dumps(answer).encode())
# Refused (HTTP 500, a 401 with its re-login), cut off, and with the lobby's fly-ins.
put("fuzz_web_answers", "refused", bytes([2, 4]) + b'{"err_msg":"no"}')
put("fuzz_web_answers", "expired", bytes([1, 4 | 0x20]) + json.dumps(ANSWERS[0][2]).encode())
put("fuzz_web_answers", "cut_off", bytes([11, 6]))
put("fuzz_web_answers", "fly_ins", bytes([12, 0x40]) + json.dumps(ANSWERS[12][2]).encode())
put("fuzz_web_answers", "session", b"\0".join(bytes([op, 0x40 if op in (4, 11) else 0]) + json.dumps(answer).encode()
                                             for _, op, answer in ANSWERS))
# Fields at the ends of their ranges (each of these once wrapped round in the save).
put("fuzz_web_answers", "range_ends",
    b"\0".join([bytes([1, 0]) + b'{"data":{"coin":-9223372036854775808,"attendance":{"day_count":-2147483648}}}',
                bytes([2, 0]) + b'{"coin":1,"box_result":[{"type":6,"reward_id":201,"count":2147483647}]}',
                bytes([2, 0]) + b'{"coin":1,"box_result":[{"type":6,"reward_id":201,"count":2147483647}]}',
                bytes([8, 0x40]) + b'{"coin":9223372036854775807}']))

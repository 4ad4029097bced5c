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

#!/usr/bin/env python3
"""Runs every performance benchmark and prints one table: goal, figure, value, target.

Called by bench/run.sh after the build. Each figure comes from a real run of the game or of a
benchmark program on two cores; ratios are taken between rounds interleaved in one process."""
import argparse
import glob
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CPUS = os.environ.get("IRONMEADOW_BENCH_CPUS", "0,1")
LONG = os.environ.get("IRONMEADOW_BENCH_LONG") == "1"
ENV = dict(os.environ, LP_NUM_THREADS="2", SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
ENV.pop("DISPLAY", None)
ENV.pop("WAYLAND_DISPLAY", None)

# Where the screens put what a script taps, in design points.
PLAY = "335 540"
FIRST_BUBBLE = "150 84"


def stage_play(stage):
    return f"{116 + 122 * stage} 441"


rows = []


def row(goal, figure, value, target="", met=None):
    mark = "" if met is None else ("yes" if met else "NO")
    rows.append((goal, figure, value, target, mark))


def run(cmd, env=ENV, check=True, **kw):
    return subprocess.run(["taskset", "-c", CPUS] + cmd, env=env, check=check,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **kw)


def game(build, args, script=None, stats=None, data=None, env=ENV, window=False):
    """Runs the game; returns the parsed per-frame figures and the header notes."""
    work = tempfile.mkdtemp(prefix="bench-")
    data = data or os.path.join(work, "data")
    os.makedirs(data, exist_ok=True)
    stats = stats or os.path.join(work, "stats.txt")
    cmd = [os.path.join(build, "platform/desktop/ironmeadow")]
    if not window:
        cmd.append("--headless")
    cmd += ["--size", "600x1024", "--data", data, "--stats", stats] + args
    if script is not None:
        path = os.path.join(work, "play.script")
        with open(path, "w") as f:
            f.write(script)
        cmd += ["--script", path]
    env = dict(env, IRONMEADOW_T0_MS=f"{time.monotonic() * 1000:.3f}")
    if window:
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 700x1100x24"] + cmd
    run(cmd, env=env, check=False)
    frames, notes = [], {}
    with open(stats) as f:
        for line in f:
            if line.startswith("# first-frame-ms"):
                notes["first"] = float(line.split()[2])
            if line.startswith("#"):
                continue
            p = line.split()
            frames.append(dict(n=int(p[0]), main=float(p[1]), total=float(p[2]), draws=int(p[3]),
                               rss=int(p[5]) / 1024.0, scene=p[6], mark=p[7]))
    shutil.rmtree(work, ignore_errors=True)
    return frames, notes


def save_every_stage_solved(folder):
    """Progress with every stage solved: the map opens on the last bubble, whose stage picker
    offers all four kinds of stage, and the mini-games are unlocked."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "save.dat"), "w") as f:
        f.write("1 " * 120)


# ---- 1: sprites ----

def sprites(build):
    out = run([os.path.join(build, "bench/bench_sprites"), "fit"]).stdout
    fit = {m.group(1): (int(m.group(2)), float(m.group(3)))
           for m in re.finditer(r"^fit (\S+) (\d+) ([\d.]+)", out, re.M)}
    e, b, s = fit["engine"][0], fit["bare-gles2"][0], fit["sdl-renderer"][0]
    row(1, "sprites within 16.7 ms: engine / SDL_Renderer / bare GLES2", f"{e} / {s} / {b}")
    row(1, "engine / SDL_Renderer", f"{e / s:.2f}x", ">= 1.25x", e / s >= 1.25)
    row(1, "engine / bare GLES2", f"{e / b:.2f}x", ">= 0.95x", e / b >= 0.95)


def callgrind_ours(path, program="bench_sprites"):
    """Instructions of one thread's dump spent in our own code: everything the program's own
    functions execute themselves, plus what the C and C++ runtime do when our code calls them
    (copies, allocations, maths). The GL driver's work, called from ours or running on its own,
    is not ours."""
    runtime = ("libstdc++", "libc.so", "libc-", "libm.so", "libgcc")
    names = {"ob": {}, "fn": {}}
    function_object = {}  # compressed function id -> its object, as first seen
    ours = 0
    ob = cob = callee_fn = None
    in_call = False

    def compressed(kind, text):
        m = re.match(r"\((\d+)\)(?: (.*))?", text)
        if not m:
            return text, text
        if m.group(2) is not None:
            names[kind][m.group(1)] = m.group(2)
        return m.group(1), names[kind].get(m.group(1), "")

    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("ob="):
                ob = compressed("ob", line[3:])[1]
            elif line.startswith("cob="):
                cob = compressed("ob", line[4:])[1]
            elif line.startswith("fn="):
                fid, _ = compressed("fn", line[3:])
                # A function named again by its number alone lives in the object it was first
                # seen in.
                ob = function_object.setdefault(fid, ob)
                cob = None
            elif line.startswith("cfn="):
                callee_fn, _ = compressed("fn", line[4:])
                if cob is not None:
                    function_object.setdefault(callee_fn, cob)
            elif line.startswith("calls="):
                in_call = True
            elif line and (line[0].isdigit() or line[0] in "+-*"):
                parts = line.split()
                cost = int(parts[-1]) if len(parts) > 1 else 0
                mine = program in (ob or "")
                if in_call:
                    callee = cob if cob is not None else function_object.get(callee_fn, ob)
                    if mine and any(r in (callee or "") for r in runtime):
                        ours += cost
                    in_call = False
                    cob = None
                elif mine:
                    ours += cost
    return ours


def instructions(build):
    if not shutil.which("valgrind"):
        row(1, "instructions per sprite", "valgrind missing")
        return
    work = tempfile.mkdtemp(prefix="callgrind-")
    out = os.path.join(work, "cg.out")
    run(["valgrind", "--tool=callgrind", "--instr-atstart=no",
         "--separate-threads=yes", f"--callgrind-out-file={out}",
         os.path.join(build, "bench/bench_sprites"), "instructions"])
    phases = {}
    for path in glob.glob(out + ".*"):
        with open(path) as f:
            head = f.read(4000)
        m = re.search(r"Trigger: Client Request: (\S+)", head)
        if m:
            phases[m.group(1)] = callgrind_ours(path)
    shutil.rmtree(work, ignore_errors=True)
    frames, small, large = 5, 500, 1500
    per = {}
    for side in ("engine", "bare"):
        for kind in ("translate", "turning", "still"):
            a = phases.get(f"{side}-{kind}-{small}")
            b = phases.get(f"{side}-{kind}-{large}")
            per[side, kind] = (b - a) / (frames * (large - small)) if a and b else float("nan")
    row(1, "instructions per translated sprite: engine (bare GLES2)",
        f"{per['engine', 'translate']:.0f} ({per['bare', 'translate']:.0f})", "<= 80",
        per["engine", "translate"] <= 80)
    row(1, "instructions per turned and scaled sprite: engine (bare GLES2)",
        f"{per['engine', 'turning']:.0f} ({per['bare', 'turning']:.0f})", "<= 150",
        per["engine", "turning"] <= 150)
    row(1, "instructions per still sprite: engine (bare GLES2, which writes it anew)",
        f"{per['engine', 'still']:.0f} ({per['bare', 'still']:.0f})")


# ---- 2, 5: the tour of the screens ----

TOUR = f"""wait 2
mark title
wait 0.5
tap {PLAY}
wait 2
mark map
wait 0.5
tap {FIRST_BUBBLE}
wait 2
mark picker
wait 0.5
tap {stage_play(0)}
wait 3
mark level
wait 1
back
wait 2
"""


def segments(frames):
    """Runs of frames showing one scene: (scene, frames)."""
    out = []
    for fr in frames:
        if out and out[-1][0] == fr["scene"]:
            out[-1][1].append(fr)
        else:
            out.append((fr["scene"], [fr]))
    return out


def tour(build):
    frames, notes = game(build, ["--frames", "800"], TOUR)
    marked = {fr["mark"]: fr for fr in frames if fr["mark"] != "-"}
    title = marked["title"]["draws"]
    row(2, "draw calls: title menu", title, "<= 12", title <= 12)
    m = marked["map"]["draws"]
    row(2, "draw calls: map", m, "<= 30", m <= 30)
    p = marked["picker"]["draws"]
    row(2, "draw calls: stage picker over the map", p, "<= 45", p <= 45)
    # A transition's first frame draws both scenes (the outgoing one into the tiles' picture) and
    # the tiles; every later frame only the incoming scene and the tiles.
    worst, limit, first, first_limit = 0, 0, 0, 0
    segs = segments(frames)
    for i, (scene, fs) in enumerate(segs):
        if scene != "transition" or i == 0 or i + 1 >= len(segs):
            continue
        out_draws, in_draws = segs[i - 1][1][-1]["draws"], segs[i + 1][1][0]["draws"]
        if fs[0]["draws"] - (in_draws + out_draws + 1) >= first - first_limit:
            first, first_limit = fs[0]["draws"], in_draws + out_draws + 1
        for f in fs[1:]:
            if f["draws"] - (in_draws + 1) >= worst - limit:
                worst, limit = f["draws"], in_draws + 1
    row(2, "draw calls: transition's first frame (both scenes + tiles)", f"{first} ({first_limit})",
        "<= sum", first <= first_limit)
    row(2, "draw calls: transition's later frames (incoming scene + tiles)", f"{worst} ({limit})",
        "<= sum", worst <= limit)
    # The logo hands over to the title menu with a transition: when it starts, in game time.
    start = next(f["n"] for f in frames if f["scene"] == "transition")
    # Frame n is drawn at n / 60 s of game time.
    row(5, "title menu shown at (game time)", f"{start / 60:.2f} s", "1.00 s",
        abs(start / 60 - 1.0) < 0.01)
    firsts = []
    for _ in range(5):
        _, notes = game(build, ["--frames", "1"])
        firsts.append(notes["first"])
    first = statistics.median(firsts)
    row(5, "cold start to the first drawn frame (median of 5)", f"{first:.0f} ms", "<= 150 ms",
        first <= 150)


# ---- 2, 3, 4: the level frames ----

def levels(build):
    exe = os.path.join(build, "bench/bench_game_frames")
    out = run([exe, "draws"]).stdout
    m = re.search(r"^draws most (\d+) level (\d+) stage (\d+)", out, re.M)
    most = int(m.group(1))
    row(2, f"draw calls: any stage of any level (most: level {m.group(2)} stage {m.group(3)})",
        most, "<= 20", most <= 20)
    out = run([exe, "frame"]).stdout
    m = re.search(r"^frame engine-ms ([\d.]+) bare-ms ([\d.]+) ratio ([\d.]+) engine-draws (\d+) "
                  r"bare-draws (\d+)", out, re.M)
    ratio = float(m.group(3))
    row(3, "level frame median: engine / bare GLES2 (ms)",
        f"{ratio:.2f}x ({m.group(1)} / {m.group(2)})", "<= 1.10x", ratio <= 1.10)
    out = run([exe, "load"]).stdout
    m = re.search(r"^load loader-ms ([\d.]+) plain-ms ([\d.]+) ratio ([\d.]+)", out, re.M)
    ratio = float(m.group(3))
    row(4, "52 level pictures: loader / plain single-thread decode (ms)",
        f"{ratio:.2f}x ({m.group(1)} / {m.group(2)})", "<= 0.50x", ratio <= 0.5)
    m = re.search(r"^load frames (\d+) worst-ms ([\d.]+) over-16.7 (\d+)", out, re.M)
    worst = float(m.group(2))
    row(4, "level start: worst main-thread frame (frames over 16.7 ms)",
        f"{worst:.1f} ms ({m.group(3)} of {m.group(1)})", "<= 16.7 ms", worst <= 1000 / 60)


# ---- 6, 7: memory and pacing ----

LAST_BUBBLE = "300 514"  # where the map, every stage solved, shows the 30th bubble
JIGSAW_BUTTON = "524 754"


def session_script(loops=1):
    """From the jigsaw: the map, each kind of stage of the last bubble (with a few taps), the
    jigsaw again from its map button, a walk over the map, the title menu and back."""
    s = "wait 1\n"
    for _ in range(loops):
        s += "tap 300 600\nwait 1\ntap 200 400\nwait 1\nback\nwait 2\n"  # the jigsaw, then the map
        for stage in range(4):
            s += f"tap {LAST_BUBBLE}\nwait 2\ntap {stage_play(stage)}\nwait 3\n"
            s += "".join(f"tap {x} {y}\nwait 0.5\n" for x, y in ((150, 700), (420, 300), (300, 500)))
            s += "back\nwait 2\n"
        s += f"tap {JIGSAW_BUTTON}\nwait 3\n"
        s += "drag 300 300 300 900 1\nwait 1\ndrag 300 900 300 300 1\nwait 1\n"
        s += "back\nwait 2\n"  # the jigsaw's Back leads to the map
        s += "drag 300 900 300 200 1\nwait 1\ndrag 300 200 300 900 1\nwait 1\n"  # the walk
        s += "back\nwait 2\n"  # to the title menu
        s += f"tap {PLAY}\nwait 2\n"
    return s


def memory(build):
    out = run([os.path.join(build, "bench/bench_game_frames"), "textures"]).stdout
    held = {m.group(1): (int(m.group(2)) / 1024, int(m.group(3)) / 1024)
            for m in re.finditer(r"^textures (\S+) count \d+ gpu-kb (\d+) cpu-kb (\d+)", out, re.M)}
    row(6, "texture memory: a level's stage / the map (GPU side + CPU copies)",
        f"{held['level'][0]:.1f} + {held['level'][1]:.1f} MB / "
        f"{held['map'][0]:.1f} + {held['map'][1]:.1f} MB")
    data = tempfile.mkdtemp(prefix="bench-data-")
    save_every_stage_solved(data)
    frames, _ = game(build, ["--scene", "jigsaw", "--frames", "3700"], session_script(), data=data)
    peak = max(f["rss"] for f in frames)
    row(6, "peak RSS of a session, headless", f"{peak:.0f} MB", "<= 200 MB", peak <= 200)
    if shutil.which("xvfb-run"):
        data = tempfile.mkdtemp(prefix="bench-data-")
        save_every_stage_solved(data)
        env = dict(ENV)
        env.pop("SDL_VIDEODRIVER")
        frames, _ = game(build, ["--scene", "jigsaw", "--frames", "3700"], session_script(),
                         data=data, env=env, window=True)
        if frames:
            peak = max(f["rss"] for f in frames)
            row(6, "peak RSS of a session, in a window under Xvfb", f"{peak:.0f} MB",
                "<= 200 MB", peak <= 200)
    others = []
    for scene in ("4096", "trueorfalse"):
        frames, _ = game(build, ["--scene", scene, "--frames", "900"],
                         "wait 1\ntap 300 600\nwait 1\ntap 200 400\nwait 5\nback\nwait 3\n")
        others.append(f"{scene} {max(f['rss'] for f in frames):.0f}")
    row(6, "peak RSS, the other mini-games then the map (MB)", ", ".join(others), "<= 200 MB")
    minutes = 30 if LONG else 5
    loops = minutes * 60 * 60 // 3000 + 1
    data = tempfile.mkdtemp(prefix="bench-data-")
    save_every_stage_solved(data)
    frames, _ = game(build, ["--scene", "jigsaw", "--frames", str(minutes * 3600)],
                     session_script(loops), data=data)
    quarter = [f["rss"] for f in frames[len(frames) // 4: len(frames) // 4 + 600]]
    end = [f["rss"] for f in frames[-600:]]
    growth = max(end) - max(quarter)
    row(6, f"RSS growth over a {minutes}-minute session loop (last vs first quarter)",
        f"{growth:+.0f} MB", "flat (< 10 MB)", growth < 10)


def pacing(build):
    minutes = 10 if LONG else 1
    script = f"tap {PLAY}\nwait 2\ntap {FIRST_BUBBLE}\nwait 2\ntap {stage_play(0)}\nwait 3\nmark level\n"
    frames, _ = game(build, ["--frames", str(int((minutes * 60 + 9) * 60))], "wait 2\n" + script)
    start = next(i for i, f in enumerate(frames) if f["mark"] == "level")
    level = frames[start:]
    worst = max(f["total"] for f in level)
    over = sum(1 for f in level if f["total"] > 33)
    row(7, f"level run of {minutes} min: worst frame (frames over 33 ms)",
        f"{worst:.1f} ms ({over} of {len(level)})", "<= 33 ms", worst <= 33)


# ---- 8: the build ----

def build_time():
    if os.environ.get("IRONMEADOW_BENCH_BUILD") != "1":
        row(8, "build and test on a fresh clone: cold / cache warmed by another clone",
            "not run (IRONMEADOW_BENCH_BUILD=1)", "<= 6 min / <= 2 min")
        return
    times = []
    cache = tempfile.mkdtemp(prefix="ccache-")
    for label in ("cold", "warm"):
        clone = tempfile.mkdtemp(prefix=f"clone-{label}-")
        subprocess.run(["git", "clone", "-q", ROOT, clone], check=True)
        env = dict(os.environ, CCACHE_DIR=cache, IRONMEADOW_JOBS="2")
        t0 = time.monotonic()
        subprocess.run(["taskset", "-c", CPUS, "scripts/test.sh"], cwd=clone, env=env,
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append(time.monotonic() - t0)
        shutil.rmtree(clone, ignore_errors=True)
    shutil.rmtree(cache, ignore_errors=True)
    row(8, "build and test on a fresh clone: cold / cache warmed by another clone",
        f"{times[0] / 60:.1f} / {times[1] / 60:.1f} min", "<= 6 / <= 2 min",
        times[0] <= 360 and times[1] <= 120)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--only", default="", help="comma-separated: sprites,instructions,tour,"
                        "levels,memory,pacing,build")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    parts = [("sprites", sprites), ("instructions", instructions), ("tour", tour),
             ("levels", levels), ("memory", memory), ("pacing", pacing),
             ("build", lambda b: build_time())]
    only = set(filter(None, args.only.split(",")))
    for name, fn in parts:
        if only and name not in only:
            continue
        try:
            fn(build)
        except Exception as e:  # one broken figure must not hide the others
            row("-", f"{name} failed", repr(e)[:60])
    width = [max(len(str(r[i])) for r in rows + [("goal", "figure", "value", "target", "met")])
             for i in range(5)]
    print()
    print(f"machine: {os.cpu_count()} cores, measured on cores {CPUS}, LP_NUM_THREADS=2")
    for r in [("goal", "figure", "value", "target", "met")] + rows:
        print(" | ".join(str(c).ljust(w) for c, w in zip(r, width)))


if __name__ == "__main__":
    main()

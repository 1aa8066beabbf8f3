#!/usr/bin/env python3
"""Screenshots every window of data/designs/popups, each shown alone in the window program.

    tools/popup_shots.py --pawspa build/release/pawspa --headless build/release/pawspa-headless \\
        --out DIR [--geometry 540x960] [--only TEXT] [--jobs 6] [--sheet N]

The game is the yardstick spa (bench/scripts/full_spa.txt up to its hour), saved once by the
headless driver; each popup then gets a copy of that user folder and a window run of
`show POPUP` on a virtual display (xvfb-run), written to DIR/POPUP.png; a window the game fills
as it opens it (the book's entries, the staff's details, the skill board) is opened the game's
way. A title-scene popup is shown at once, but the title passes before it draws: its shot shows the
loading screen. With --sheet N (and Python's PIL) the shots are also laid out N to a
page, captioned, in DIR/sheet-K.png, to look at many at once.
"""
import argparse
import concurrent.futures
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent


def spa_setup(script: pathlib.Path) -> str:
    lines = []
    for line in script.read_text().splitlines():
        if line.startswith("# the hour"):
            break
        lines.append(line)
    # The day's attendance claimed, so its board does not show over the popups.
    return "\n".join(lines) + "\nattendance claim\nattendance press\nwait 1\nhide UI-Popup_Attendance\nwait 2\nquit\n"


# Windows whose content the game fills as it opens them: opened its way (a window that does not
# open so is shown bare).
OPENED = {
    "UI-Popup_Attendance": "attendance view",
    "UI-Popup_Dictionary": "book open",
    "UI-Popup_Dictionary_Info_Guest": "book open\nwait 0.5\nbook tap guest 0",
    "UI-Popup_Employee_Staff_Select": "desk",
    "UI-Popup_Massage_Skill": "tap MassageRoom/SkillBoard",
    "UI-Popup_Massage_Skill_Info": "tap MassageRoom/SkillBoard\nwait 0.5\ntap UI-Popup_Massage_Skill/Skill_03",
    "UI-Popup_Option": "options",
    "UI-Popup_Quest": "quest-window open",
    "UI-Popup_Rank": "rank open",
    "UI-Popup_Report": "report-book open",
    "UI-Popup_Report_Zoom": "report-book open\nwait 0.5\nreport-book zoom 0",
    "UI-Popup_Rest_Staff": "rest_window 0",
    "UI-Popup_Salestand": "salestand open",
    "UI-Popup_Staff": "press HUD/Btn_Staff",
    "UI-Popup_Staff_Business_Detail": "press HUD/Btn_Staff\nwait 1\nstaff_tab 0\nbusiness_open 0",
    "UI-Popup_Staff_Hair_Detail": "press HUD/Btn_Staff\nwait 1\nstaff_tab 2\nstaff_open hair 0",
    "UI-Popup_Staff_Hair_Confirm_Dismiss":
        "press HUD/Btn_Staff\nwait 1\nstaff_tab 2\nstaff_open hair 0\nwait 1\ndismiss",
    "UI-Popup_Staff_Massage_Training":
        "press HUD/Btn_Staff\nwait 1\nstaff_tab 1\nstaff_open massage 0\nwait 1\ntrain",
    "UI-Popup_Store": "store open",
    "UI-Popup_Train_Adventure": "toy-train tap",
}


def shoot(args, popup: str, spa: pathlib.Path, work: pathlib.Path) -> str:
    said = shoot_once(args, popup, spa, work, OPENED.get(popup))
    if popup in OPENED and "wrote" not in said:
        said = shoot_once(args, popup, spa, work, None) + " (shown bare: " + said + ")"
    return said


def shoot_once(args, popup: str, spa: pathlib.Path, work: pathlib.Path, opener) -> str:
    user = work / ("user-" + popup)
    shutil.copytree(spa, user)
    script = work / (popup + ".txt")
    title = popup.startswith("UI-TitlePopup")
    # Main shows about 3 s after the start; the popup is shot 2 s after it shows. The clock stays on
    # the saved game's day (its attendance claimed).
    script.write_text(f"show {popup}\nwait 2\n" if title else f"wait 4.5\n{opener or 'show ' + popup}\nwait 2\n")
    out = pathlib.Path(args.out) / (popup + ".png")
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1080x1920x24", args.pawspa, "--geometry", args.geometry,
           "--user-dir", str(user), "--clock", "1/1/2025 9:10:00 AM", "--mute", "--script", str(script), "--screenshot", str(out),
           "--after", "1.5" if title else "6.5"]
    r = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
    shutil.rmtree(user, ignore_errors=True)
    said = r.stdout.strip() or (r.stderr.strip().splitlines()[-1] if r.stderr.strip() else "no output")
    return f"{popup}: {said}"


def sheets(out: pathlib.Path, per_page: int) -> None:
    try:
        from PIL import Image, ImageDraw
    except ImportError:
        print("popup_shots: no PIL, no sheets", file=sys.stderr)
        return
    shots = sorted(p for p in out.glob("UI-*.png"))
    cols = 4
    for page in range(0, len(shots), per_page):
        group = shots[page:page + per_page]
        first = Image.open(group[0])
        w, h = first.size[0] // 2, first.size[1] // 2
        rows = (len(group) + cols - 1) // cols
        sheet = Image.new("RGB", (cols * w, rows * (h + 20)), "white")
        draw = ImageDraw.Draw(sheet)
        for i, p in enumerate(group):
            x, y = (i % cols) * w, (i // cols) * (h + 20)
            sheet.paste(Image.open(p).convert("RGB").resize((w, h)), (x, y + 20))
            draw.text((x + 4, y + 4), p.stem.replace("UI-Popup_", ""), fill="black")
        sheet.save(out / f"sheet-{page // per_page + 1}.png")


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--pawspa", required=True)
    ap.add_argument("--headless", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--geometry", default="540x960")
    ap.add_argument("--only", default="", help="only popups whose name holds this text")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--sheet", type=int, default=0, help="also lay the shots out this many to a page")
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    popups = sorted(p.stem for p in (ROOT / "data/designs/popups").glob("*.json") if args.only in p.stem)
    with tempfile.TemporaryDirectory(prefix="pawspa-popups-") as tmp:
        work = pathlib.Path(tmp)
        spa = work / "spa"
        setup = work / "setup.txt"
        setup.write_text(spa_setup(ROOT / "bench/scripts/full_spa.txt"))
        subprocess.run([args.headless, "--user-dir", str(spa), "--until", "Main", "--script", str(setup)],
                       check=True, capture_output=True)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for line in pool.map(lambda p: shoot(args, p, spa, work), popups):
                print(line)
    if args.sheet:
        sheets(out, args.sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A matrix saved by Zorvik opens in LibreOffice Calc as numbers, and the CSV
that Calc writes opens in Zorvik as the same matrix: headless soffice converts
the files both ways, in a Slovak and an English locale. What Ctrl+C puts on
the clipboard (the driver's `copy`; the window test with xclip shows that the
X clipboard holds the same) reads in Calc as the same numbers too, both its
tab-separated text and its HTML table.

usage: soffice.py DRIVER
Exits 77 (skipped) when soffice is not installed.
"""
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

MATRIX = [["1,5", "-2", "1e5"], ["0,001", "7", "-3,25"]]
VALUES = [[1.5, -2.0, 100000.0], [0.001, 7.0, -3.25]]
# LibreOffice's CSV filter options: separator, quote, UTF-8, first line, cell
# formats, language (1051 Slovak, 1033 English US).
SLOVAK = "59,34,76,1,,1051"
ENGLISH = "44,34,76,1,,1033"
LANGUAGE = {"sk": "1051", "en": "1033"}


def soffice(binary, profile, args, cwd):
    subprocess.run([binary, f"-env:UserInstallation={profile.as_uri()}", "--headless", *args],
                   cwd=cwd, check=True, capture_output=True, timeout=120)


def driver(binary, script, cwd):
    (cwd / "s.zs").write_text(script, encoding="utf-8")
    out = subprocess.run([binary, str(cwd / "s.zs")], check=True, capture_output=True, timeout=60).stdout
    return [json.loads(line) for line in out.decode("utf-8").splitlines() if line.strip()]


def cells(fods):
    """The numbers of the first table of a flat OpenDocument spreadsheet, row by row."""
    rows = []
    for row in re.findall(r"<table:table-row[^>]*>(.*?)</table:table-row>", fods, re.S):
        values = [float(v) for v in re.findall(r'office:value-type="float" office:value="([^"]+)"', row)]
        if values:
            rows.append(values)
    return rows


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    binary = shutil.which("soffice") or shutil.which("libreoffice")
    if not binary:
        print("soffice is missing (Debian: libreoffice-calc-nogui, run scripts/setup.sh): skipped")
        return 77
    zorvik = sys.argv[1]
    failed = []
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        profile = work / "profile"
        rows = "\\r".join("\\t".join(r) for r in MATRIX)
        for name, separator, options in [("sk", ",", SLOVAK), ("en", ".", ENGLISH)]:
            folder = work / name
            folder.mkdir()
            texts = [[t.replace(",", separator) for t in r] for r in MATRIX]
            # Zorvik saves; Calc reads the numbers. Pasted at the first cell,
            # the block is the whole matrix.
            driver(zorvik, f'separator "{separator}"\ncurrent 1 1\npaste "{rows}"\nsave "m.csv"\n', folder)
            soffice(binary, profile, [f"--infilter=CSV:{options}", "--convert-to", "fods", "m.csv"], folder)
            got = cells((folder / "m.fods").read_text(encoding="utf-8"))
            if got != VALUES:
                failed.append(f"{name}: Calc read {got} from Zorvik's CSV, expected {VALUES}")
            # The clipboard: tab-separated lines and an HTML table.
            clip = [l for l in driver(zorvik, f'separator "{separator}"\ncurrent 1 1\npaste "{rows}"\ncopy\n', folder)
                    if "clipboard" in l][0]["clipboard"]
            (folder / "clip.tsv").write_text(clip["text"], encoding="utf-8")
            (folder / "clip.html").write_text(clip["html"], encoding="utf-8")
            language = LANGUAGE[name]
            soffice(binary, profile, [f"--infilter=CSV:9,34,76,1,,{language}", "--convert-to", "fods",
                                      "--outdir", "tsv", "clip.tsv"], folder)
            soffice(binary, profile, [f"--infilter=HTML (StarCalc):{language}", "--convert-to", "fods",
                                      "--outdir", "html", "clip.html"], folder)
            for kind in ("tsv", "html"):
                got = cells((folder / kind / "clip.fods").read_text(encoding="utf-8"))
                if got != VALUES:
                    failed.append(f"{name}: Calc read {got} from the clipboard's {kind}, expected {VALUES}")
            # Calc writes a CSV of its own locale; Zorvik opens it.
            soffice(binary, profile, ["--convert-to", f"csv:Text - txt - csv (StarCalc):{options}",
                                      "--outdir", "calc", "m.fods"], folder)
            lines = driver(zorvik, f'separator "{separator}"\nopen "calc/m.csv"\ndump\n', folder)
            state = lines[-1].get("state", {})
            boxes = [l for l in lines if "box" in l]
            numbers = [[float(t.replace(separator, ".")) for t in r] for r in state.get("grid", [])]
            if boxes or numbers != VALUES:
                failed.append(f"{name}: Zorvik opened Calc's CSV "
                              f"{(folder / 'calc' / 'm.csv').read_bytes()!r} as {state.get('grid')} {boxes}")
            else:
                print(f"ok   {name}: Calc's CSV {(folder / 'calc' / 'm.csv').read_bytes()!r}")
    for f in failed:
        print("FAIL " + f)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

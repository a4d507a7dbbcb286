#!/usr/bin/env python3
"""Races the autopilot on every track, over several seeds, and prints the results as a Markdown table.

Each cup is driven without upgrades, in the car that such a driver is likely to have won by then.
"""

import argparse
import json
import re
import statistics
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CAR_BY_CUP = {
    "ace": {"02_chile": "westbound", "03_brazil": "fury"},
    "casual": {"02_chile": "dustdriver", "03_brazil": "haze"},
}
STARTER_CAR = "cruiser"


def list_races():
    for cup in sorted((ROOT / "content/data/cups").glob("*.yaml")):
        for races in re.findall(r"races: \[(.*?)\]", cup.read_text(), re.S):
            for race in races.split(","):
                yield cup.stem, race.strip()


def drive(race, car, skill, seed):
    script = f"race {race} {car}\nautopilot {skill}\nuntil race finished 400\nstate\n"
    run = subprocess.run([ROOT / "build/velmora-drive", "--seed", str(seed), "-"],
                         input=script, capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit(f"{race}, {skill}, seed {seed}: {run.stderr}")
    state = json.loads(run.stdout)
    return state["race"] | {"tokens": state["tokens"]}


def describe(results):
    def mean(key):
        return statistics.mean(result[key] for result in results)

    places = " ".join("dry" if result["speed_kph"] == 0 else str(result["position"]) for result in results)
    return f"{places} | {mean('time'):.0f} | {mean('fuel'):.0%} | {mean('collisions'):.0f} | {mean('tokens'):.0f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seeds", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--car", help="drive this car everywhere")
    parser.add_argument("--only", default="", help="a pattern for the race ids")
    parser.add_argument("--skills", nargs="+", default=list(CAR_BY_CUP), choices=CAR_BY_CUP)
    options = parser.parse_args()

    with ThreadPoolExecutor(options.jobs) as pool:
        def start(cup, race, skill):
            car = options.car or CAR_BY_CUP[skill].get(cup, STARTER_CAR)
            return [pool.submit(drive, race, car, skill, seed + 1) for seed in range(options.seeds)]

        rows = [(race, [start(cup, race, skill) for skill in options.skills])
                for cup, race in list_races() if re.search(options.only, race)]
        print("| race |" + "".join(f" {skill}: places | s | fuel left | hits | tokens |" for skill in options.skills))
        print("|---|" + "---|" * 5 * len(options.skills))
        for race, skills in rows:
            cells = [describe([run.result() for run in runs]) for runs in skills]
            print(f"| {race} | {' | '.join(cells)} |", flush=True)


if __name__ == "__main__":
    main()

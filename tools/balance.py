#!/usr/bin/env python3
"""Has an autopilot play the world tour from a new profile, once for each seed, and prints Markdown tables.

Each cell of the races' table is one seed: place, seconds and the share of the tank left, for each attempt.
It plays as a person would: in the fastest car that it has won, with the first upgrade on each offer, repeating a race
that did not open the next one, and going back to its worst result when it is short of tokens.
"""

import argparse
import json
import re
import statistics
import subprocess
import tempfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "content/data"
LAST_QUALIFYING_PLACE = 5
OUT_OF_FUEL = 99
MOST_ATTEMPTS = 6


@dataclass
class City:
    cup: str
    name: str
    cost: int  # its own or its cup's, whichever is higher
    is_bonus: bool
    races: list


@dataclass
class Result:
    car: str
    place: int
    seconds: float
    lowest_fuel: float
    fuel_left: float
    hits: int


def token_cost(text):
    found = re.search(r"token_cost: (\d+)", text)
    return int(found[1]) if found else 0


def list_cities():
    for cup in sorted((DATA / "cups").glob("[0-9]*.yaml")):
        head, *cities = cup.read_text().split("  - id: ")
        for text in cities:
            listed = re.search(r"races: \[(.*?)\]$", text, re.S | re.M)[1]
            # A race is its id, or a map that starts with it: {id: niteroi_02, is_race_mirrored: true}.
            races = [inline or plain for inline, plain in re.findall(r"\{id: (\w+)[^}]*\}|(\w+)", listed)]
            yield City(cup.stem, text.split()[0], max(token_cost(head), token_cost(text)), "is_bonus" in text, races)


def top_speeds():
    text = (DATA / "CarModelDataList.yaml").read_text()
    return {car: int(speed) for car, speed in re.findall(r"- id: (\w+).*?max_speed_in_kph: (\d+)", text, re.S)}


class Tour:
    """One profile's way through the cities."""

    def __init__(self, skill, seed, folder):
        self.skill, self.seed, self.folder = skill, seed, Path(folder)
        self.results = defaultdict(list)
        self.tokens_on_arrival = {}
        self.tokens = 0
        self.car = "cruiser"

    def play(self, cities):
        for city in cities:
            self.tokens_on_arrival[city.name] = self.tokens
            while self.tokens < city.cost:
                self.race(self.worst_race())
            for race in city.races:
                while self.race(race, city.is_bonus).place > LAST_QUALIFYING_PLACE and race != city.races[-1]:
                    pass

    def worst_race(self):
        return max(self.results, key=lambda race: (-len(self.results[race]), self.results[race][-1].place))

    def race(self, race, may_win_upgrade=False):
        if len(self.results[race]) == MOST_ATTEMPTS:
            raise SystemExit(f"seed {self.seed} is stuck at {race} with {self.tokens} tokens")
        script = f"race {race} {self.car}\nautopilot {self.skill}\nuntil race racing\n"
        script += "wait 2\nstate\n" * 70 + "until race results 300\nstate\n"
        script += "wait 2\nkey Return\n" * 8 if may_win_upgrade else ""
        states = self.drive(script)
        racing = [state["race"] for state in states]
        last = racing[-1]
        place = OUT_OF_FUEL if last["fuel"] == 0 and last["speed_kph"] == 0 else last["position"]
        lowest_fuel = min(state["fuel"] for state in racing)
        result = Result(self.car, place, last["time"], lowest_fuel, last["fuel"], last["collisions"])
        self.results[race].append(result)
        self.read_profile()
        return result

    def drive(self, script):
        seed = self.seed * 1000 + sum(map(len, self.results.values()))
        run = subprocess.run([ROOT / "build/velmora-drive", "--seed", str(seed), "--data-dir", self.folder, "-"],
                             input=script, capture_output=True, text=True)
        if run.returncode != 0:
            raise SystemExit(f"{script.splitlines()[0]}, seed {seed}: {run.stderr}")
        return [json.loads(line) for line in run.stdout.splitlines()]

    def read_profile(self):
        profile = json.loads(json.loads((self.folder / "preferences.json").read_text())["user_profile"])
        self.tokens = profile["NumberOfTokens"]
        self.upgrades = len(profile["Upgrades"])
        self.car = max((car["BaseGameItemId"] for car in profile["Cars"]), key=top_speeds().get)


def print_races(cities, tours):
    """One row for each race, and a cell for each seed: the place, seconds and fuel left of each attempt."""
    seeds = " | ".join(f"seed {tour.seed}" for tour in tours)
    print(f"| race | cars | {seeds} | lowest fuel | hits |\n|---|---|{'---|' * len(tours)}---|---|")
    for race in (race for city in cities for race in city.races):
        attempts = [tour.results[race] for tour in tours]
        results = [result for attempt in attempts for result in attempt]
        cells = " | ".join(" > ".join(describe(result) for result in attempt) for attempt in attempts)
        cars = ", ".join(sorted({result.car for result in results}))
        print(f"| {race} | {cars} | {cells} | {min(result.lowest_fuel for result in results):.0%} "
              f"| {statistics.mean(result.hits for result in results):.0f} |")


def describe(result):
    if result.place == OUT_OF_FUEL:
        return f"dry, {result.seconds:.0f} s"
    return f"{result.place}, {result.seconds:.0f} s, {result.fuel_left:.0%}"


def print_tokens(cities, tours):
    print("\n| city | cost | tokens on arrival, by seed |\n|---|---|---|")
    for city in cities:
        tokens = " ".join(str(tour.tokens_on_arrival[city.name]) for tour in tours)
        print(f"| {city.cup} / {city.name} | {city.cost} | {tokens} |")
    print("\nAt the end:", ", ".join(f"{tour.tokens} tokens and {tour.upgrades} upgrades" for tour in tours))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--skill", default="casual", choices=["casual", "ace"])
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--cups", nargs="+", metavar="CUP_ID", help="print only these cups; the tour is played whole")
    options = parser.parse_args()
    cities = list(list_cities())

    def play(seed):
        with tempfile.TemporaryDirectory() as folder:
            tour = Tour(options.skill, seed, folder)
            tour.play(cities)
        return tour

    with ThreadPoolExecutor(options.jobs) as pool:
        tours = list(pool.map(play, range(1, options.seeds + 1)))
    shown = [city for city in cities if not options.cups or city.cup in options.cups]
    print_races(shown, tours)
    print_tokens(shown, tours)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""What a newcomer earns in the first hour, from the casual player's results:

  build/tarnwick-balance --player casual --json > casual.json
  tools/balance/economy.py casual.json

The simulated newcomer plays the map in order and one challenge after each map level won, retries what it loses,
waits for a life when it has none, and spends nothing. A move takes it SECONDS_A_MOVE and an attempt PAGES more,
for the start and result pages. It takes the free spin of the wheel once, at the start."""

import json
import random
import statistics
import sys

SECONDS_A_MOVE = 5
PAGES = 25
HOUR = 3600
FIRST_COINS = 50
LIVES, SECONDS_A_LIFE = 5, 900
FREE_SPIN = 5.6  # Its mean, at the smallest bet (docs/economy.md).
PRICES = {'a continue (5 moves or more time)': 25, 'a pre-level booster': 25, 'three of a power': '50 to 125',
          'a full set of lives': 100, 'skipping a level': 300}


def reward(challenge):
    return 50 if challenge <= 10 else 100


def newcomer(rows, rng):
    clock, lives, refill = 0.0, LIVES, None
    coins, earned, level, challenge, won, played = FIRST_COINS, FREE_SPIN, 1, 1, 0, 0
    nextIsChallenge = False

    def attempt(number):
        nonlocal clock, lives, refill, played
        row = rows.get(number)
        if row is None:
            return None
        while lives == 0:
            clock = refill
            lives, refill = 1, refill + SECONDS_A_LIFE
        wins = row['wins'] / row['runs']
        clock += row['moves'] / row['runs'] * SECONDS_A_MOVE + PAGES
        played += 1
        if rng.random() < wins:
            return True
        lives -= 1
        if refill is None or lives == LIVES - 1:
            refill = clock + SECONDS_A_LIFE
        return False

    while clock < HOUR:
        if nextIsChallenge:
            outcome = attempt(999 + challenge)
            if outcome is None:
                nextIsChallenge = False
                continue
            if outcome:
                earned += reward(challenge)
                won += 1
                challenge += 1
            nextIsChallenge = False
        else:
            outcome = attempt(level)
            if outcome is None:
                break
            if outcome:
                level += 1
                nextIsChallenge = True
        # Lives come back while it plays.
        while refill is not None and lives < LIVES and refill <= clock:
            lives += 1
            refill = refill + SECONDS_A_LIFE if lives < LIVES else None
    return {'levels': level - 1, 'challenges': won, 'earned': earned, 'played': played}


def main():
    rows = {}
    with open(sys.argv[1]) as f:
        for line in f:
            if line.startswith('{'):
                row = json.loads(line)
                if row['player'] == 'casual':
                    rows[row['level']] = row
    rng = random.Random(1)
    hours = [newcomer(rows, rng) for _ in range(2000)]
    for key in ('levels', 'challenges', 'played', 'earned'):
        values = sorted(each[key] for each in hours)
        print(f'{key:>10}: median {statistics.median(values):.0f}, '
              f'tenth {values[len(values) // 10]:.0f} to ninetieth {values[len(values) * 9 // 10]:.0f}')
    earned = statistics.median(each['earned'] for each in hours)
    for what, price in PRICES.items():
        print(f'{what}: {price} coins')
    print(f'earned in the first hour, besides the {FIRST_COINS} given at the start: {earned:.0f} coins, '
          f'{earned / 25:.1f} continues')


if __name__ == '__main__':
    main()

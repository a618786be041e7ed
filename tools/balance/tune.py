#!/usr/bin/env python3
"""Sets each level's move limit, clock and star score to the bands of docs/levels.md, as measured by
tarnwick-balance with the casual player and the bot. Only those numbers change; the boards stay as they are.

  tools/balance/tune.py --balance build/tarnwick-balance --file assets/levels/zeviraruv.xml --jobs 6

A level is first played with room to spare, and the wins' move counts give the limit that wins the share
wanted (play does not look at the moves left). A clock is searched for by playing a few lengths at once.
Then every level is played once more as written, on the tuning's seeds and on seeds that it never played, and
the levels out of their band on either are listed."""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

TEACHING = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 18, 22, 27, 31, 35, 39, 45, 50, 58, 105}
ROOMY = 150  # Moves enough for any level.


def band(level):
    """(lowest, highest, aimed at) share of the casual player's wins."""
    if level <= 10 or level in TEACHING:
        return 0.90, 1.00, 0.96
    if level <= 30:
        return 0.60, 0.90, 0.75
    if level >= 1000:
        return 0.50, 0.80, 0.65
    # Now and then a hard level, and an easier one after it.
    if level % 5 == 3:
        return 0.30, 0.75, 0.45
    if level % 5 == 4:
        return 0.30, 0.75, 0.65
    return 0.30, 0.75, 0.55


EXPERT_LEAST = 0.80
UNSEEN = 100_001  # Far from the seeds that tuning plays.
# A share measured over 200 seeds is off by some 0.03 either way: the tuning keeps this far inside the bands, so
# that they hold on seeds that it never played.
MARGIN = 0.05


class LevelFile:
    tag = re.compile(r'<lv(\d+) [^>]*>')

    def __init__(self, path):
        with open(path, encoding='utf-8') as f:
            self.text = f.read()

    def levels(self):
        return [int(m.group(1)) for m in self.tag.finditer(self.text)]

    def get(self, level, name):
        m = re.search(r'<lv%d [^>]*\b%s="([^"]*)"' % (level, name), self.text)
        return m.group(1) if m else None

    def set(self, level, name, value):
        pattern = re.compile(r'(<lv%d [^>]*\b%s=")([^"]*)(")' % (level, name))
        self.text, count = pattern.subn(lambda m: m.group(1) + str(value) + m.group(3), self.text, count=1)
        assert count == 1, (level, name)

    def timed(self, level):
        return bool(self.get(level, 'timebase'))

    def save(self, path):
        with open(path, 'w', encoding='utf-8') as f:
            f.write(self.text)


def measure(args, document, levels, firstSeed=1, player=None, seeds=None):
    """{(level, player): row of --json}, over args.seeds runs (or as many as seeds says) from firstSeed on."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'zeviraruv.xml')
        document.save(path)
        command = [args.balance, '--json', '--seeds', str(seeds or args.seeds), '--first-seed', str(firstSeed),
                   '--jobs', str(args.jobs), '--file', path,
                   '--levels', ','.join(map(str, sorted(levels)))]
        if player:
            command += ['--player', player]
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0:
            sys.stderr.write(done.stderr)
        rows = [json.loads(line) for line in done.stdout.splitlines() if line.startswith('{')]
        return {(row['level'], row['player']): row for row in rows}


def share(row):
    return row['wins'] / row['runs']


def wonWithin(wonIn, runs, moves):
    return sum(1 for m in wonIn if m <= moves) / runs


def limitFor(level, casual, expert):
    """The move limit that brings the casual player nearest its aim while the bot wins enough; the least bad one
    when there is none."""
    low, high, aim = band(level)
    best = None
    for moves in range(1, ROOMY + 1):
        c = wonWithin(casual['wonIn'], casual['runs'], moves)
        e = wonWithin(expert['wonIn'], expert['runs'], moves)
        ceiling = high - MARGIN if high < 1 else high
        miss = max(0, low + MARGIN - c) + max(0, c - ceiling) + max(0, EXPERT_LEAST + MARGIN - e)
        # A little room above the bot's least, for what the limit does to the end of play.
        cost = (miss * 10, abs(c - aim) + max(0, EXPERT_LEAST + MARGIN + 0.03 - e))
        if best is None or cost < best[0]:
            best = (cost, moves)
    return best[1]


def setMoves(args, document, levels):
    roomy = LevelFile.__new__(LevelFile)
    roomy.text = document.text
    for level in levels:
        roomy.set(level, 'moves', ROOMY)
    rows = measure(args, roomy, levels)
    for level in levels:
        casual, expert = rows[(level, 'casual')], rows[(level, 'expert')]
        moves = limitFor(level, casual, expert)
        print(f'level {level}: moves {document.get(level, "moves")} -> {moves} (casual '
              f'{wonWithin(casual["wonIn"], casual["runs"], moves):.0%}, expert '
              f'{wonWithin(expert["wonIn"], expert["runs"], moves):.0%})', flush=True)
        document.set(level, 'moves', moves)


def setClocks(args, document, levels):
    factors = [0.5, 0.7, 0.85, 1.0, 1.2, 1.45, 1.8]
    found = {level: [] for level in levels}
    for factor in factors:
        trial = LevelFile.__new__(LevelFile)
        trial.text = document.text
        for level in levels:
            trial.set(level, 'timebase', max(10, round(int(document.get(level, 'timebase')) * factor)))
        rows = measure(args, trial, levels)
        for level in levels:
            found[level].append((int(trial.get(level, 'timebase')), share(rows[(level, 'casual')]),
                                 share(rows[(level, 'expert')])))
    for level in levels:
        low, high, aim = band(level)
        fitting = [each for each in found[level] if low <= each[1] <= high and each[2] >= EXPERT_LEAST]
        pool = fitting or found[level]
        seconds, casual, expert = min(pool, key=lambda each: abs(each[1] - aim))
        print(flush=True, end='')
        print(f'level {level}: clock {document.get(level, "timebase")} -> {seconds} (casual {casual:.0%}, '
              f'expert {expert:.0%}){"" if fitting else ", out of band"}')
        document.set(level, 'timebase', seconds)


def setStars(document, rows, levels):
    for level in levels:
        score = document.get(level, 'score')
        row = rows[(level, 'casual')]
        if score.endswith('X') and row['wins'] > 0:
            document.set(level, 'score', f'{row["starScore"]}X')


def report(document, rows, levels):
    out = 0
    previous = None
    for level in sorted(levels):
        casual, expert = rows[(level, 'casual')], rows[(level, 'expert')]
        low, high, _ = band(level)
        won = share(casual)
        stars = casual['threeStars'] / max(casual['wins'], 1)
        trouble = []
        if not low <= won <= high:
            trouble.append(f'casual {won:.0%} not in {low:.0%}-{high:.0%}')
        if share(expert) < EXPERT_LEAST:
            trouble.append(f'expert {share(expert):.0%}')
        if not 0.15 <= stars <= 0.45:
            trouble.append(f'three stars in {stars:.0%} of the wins')
        for row in (casual, expert):
            if row['stalls'] or row['reshuffles'] * 10 > row['moves']:
                trouble.append(f'{row["player"]}: {row["stalls"]} stalls, {row["reshuffles"]} reshuffles')
        if 31 <= level <= 105 and previous is not None and level not in TEACHING:
            if won < 0.40 and previous < 0.40:
                trouble.append('a second level under 40% in a row')
        if 31 <= level <= 105 and level not in TEACHING:
            previous = won
        print(f'{level:>5} casual {won:>4.0%} ({stars:>4.0%} three stars)  expert {share(expert):>4.0%}'
              f'  moves {document.get(level, "moves") or "-":>3} clock {document.get(level, "timebase") or "-":>3}'
              + ('   ' + '; '.join(trouble) if trouble else ''))
        out += bool(trouble)
    # An easier level after each hard one.
    for level in range(32, 106):
        here, before = rows.get((level, 'casual')), rows.get((level - 1, 'casual'))
        if here and before and share(before) < 0.40 and share(here) <= share(before):
            print(f'level {level} is no easier than the hard level before it')
            out += 1
    print(f'{out} levels out of their band')
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--balance', default='build/tarnwick-balance')
    parser.add_argument('--file', default='assets/levels/zeviraruv.xml')
    parser.add_argument('--levels', help='Only these, as 1,2,5-9')
    parser.add_argument('--jobs', type=int, default=6)
    parser.add_argument('--seeds', type=int, default=200, help='Runs of each level that the numbers are fitted to')
    parser.add_argument('--unseen', type=int, default=UNSEEN,
                        help='The first seed of the check, which the tuning never plays')
    parser.add_argument('--unseen-seeds', type=int, default=400,
                        help='Runs of each level on unseen seeds: more than the tuning, so that the check is the surer')
    parser.add_argument('--check', action='store_true', help='Only measure and report')
    parser.add_argument('--stars', action='store_true', help='Set only the star scores, and keep the limits')
    args = parser.parse_args()

    document = LevelFile(args.file)
    levels = document.levels()
    if args.levels:
        chosen = set()
        for part in args.levels.split(','):
            first, _, last = part.partition('-')
            chosen.update(range(int(first), int(last or first) + 1))
        levels = [level for level in levels if level in chosen]
    if not args.check and not args.stars:
        setMoves(args, document, [level for level in levels if not document.timed(level)])
        setClocks(args, document, [level for level in levels if document.timed(level)])
    if not args.check:
        setStars(document, measure(args, document, levels), levels)
        document.save(args.file)
    # The bands must hold on the seeds that the numbers were fitted to and on seeds that they never saw.
    out = 0
    for name, firstSeed, seeds in (('the tuning\'s seeds', 1, args.seeds),
                                   ('unseen seeds', args.unseen, args.unseen_seeds)):
        print(f'On {name}, {firstSeed} to {firstSeed + seeds - 1}:')
        out += report(document, measure(args, document, levels, firstSeed, seeds=seeds), levels)
    sys.exit(1 if out else 0)


if __name__ == '__main__':
    main()

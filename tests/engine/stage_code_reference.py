#!/usr/bin/env python3
"""An independent reference for stage codes, written apart from the C++ code it checks.

It made the literal values of stage_code_table_test.cpp and daily_stage_test.cpp and is kept
to show how they were obtained; those tables are never regenerated or changed. It shares no
code with the program: the 64-bit Mersenne Twister is written out from its published
definition (and checked against the value the C++ standard pins for it), the products are
Python's own whole numbers instead of digit-string multiplication, and a digit floor(r * n)
with r = top 24 bits * 2^-24 is worked in whole numbers as (top 24 bits * n) >> 24.

Run: python3 tests/engine/stage_code_reference.py
"""

import datetime

MASK = (1 << 64) - 1


class MT19937_64:
    def __init__(self, seed):
        self.mt = [seed & MASK]
        for i in range(1, 312):
            prev = self.mt[-1]
            self.mt.append((6364136223846793005 * (prev ^ (prev >> 62)) + i) & MASK)
        self.index = 312

    def twist(self):
        upper, lower = 0xFFFFFFFF80000000, 0x7FFFFFFF
        for i in range(312):
            x = (self.mt[i] & upper) | (self.mt[(i + 1) % 312] & lower)
            xa = x >> 1
            if x & 1:
                xa ^= 0xB5026F5AA96619E9
            self.mt[i] = self.mt[(i + 156) % 312] ^ xa
        self.index = 0

    def __call__(self):
        if self.index >= 312:
            self.twist()
        y = self.mt[self.index]
        self.index += 1
        y ^= (y >> 29) & 0x5555555555555555
        y ^= (y << 17) & 0x71D67FFFEDA60000
        y ^= (y << 37) & 0xFFF7EEE000000000
        y ^= y >> 43
        return y & MASK


def check_engine():
    engine = MT19937_64(5489)
    for _ in range(9999):
        engine()
    assert engine() == 9981545732273789042, "not the standard's mt19937_64"


ALPHABET = "23456789ABCDEFGHJKMNPQRSTUVWXYZ"


def code_text(qtype, seed):
    values = [qtype, ALPHABET.index("A")]
    digits = []
    for _ in range(6):
        digits.append(seed % 31)
        seed //= 31
    values += digits[::-1]
    partial = sum((i + 1) * v for i, v in enumerate(values))
    check = next(c for c in range(31) if (partial + 9 * c) % 31 == 0)
    values.append(check)
    chars = "".join(ALPHABET[v] for v in values)
    return chars[0] + "-" + chars[1:5] + "-" + chars[5:]


def stage(qtype, seed):
    engine = MT19937_64(seed)
    n = qtype + 2

    def digit(count):
        return ((engine() >> 40) * count) >> 24

    def number():
        value = digit(9) + 1
        for _ in range(n - 1):
            value = value * 10 + digit(10)
        return value

    questions = []
    for _ in range(10):
        while True:
            quotient = number()
            divisor = number()
            product = quotient * divisor
            if len(str(product)) == 2 * n and product % 100 != 0:
                break
        questions.append((product, divisor, quotient))
    return questions


def daily(qtype, day):
    return code_text(qtype, MT19937_64((9 * day + qtype) & MASK)() % 31**6)


TABLE = [(0, 0), (0, 1), (1, 31**6 - 1), (2, 123456789), (3, 20261213), (4, 777), (5, 31**5),
         (6, 500000000), (7, 42), (8, 887503680), (8, 1)]

if __name__ == "__main__":
    check_engine()
    for qtype, seed in TABLE:
        print(f'    {{"{code_text(qtype, seed)}",  // type {qtype}, seed {seed}')
        print("     {{")
        for dividend, divisor, quotient in stage(qtype, seed):
            print(f'         {{"{dividend}", "{divisor}", "{quotient}"}},')
        print("     }}},")
    for date in ["1970-01-01", "2026-03-29", "2026-12-13", "2026-12-14", "2038-01-19"]:
        day = (datetime.date.fromisoformat(date) - datetime.date(1970, 1, 1)).days
        print(date, day, [daily(t, day) for t in range(9)])

"""The pricing and honor rules the design tables share (tools/gen_data_pack.py writes the rows by
them, tools/gen_guest_table.py sets the guest kinds' honor by them); docs/balance.md tells them."""
import math


def nice(v):
    """Rounds a price to two significant figures (50 below 1,000), so prices read as a shop's."""
    if v < 1000:
        return int(round(v / 50.0)) * 50
    step = 10 ** (len(str(int(v))) - 2)
    return int(round(v / step)) * step


def add_honor(price):
    """The honor a purchase grants: half the square root of its price, at least 2 (nothing for a free one)."""
    return 0 if price == 0 else max(2, int(round(math.sqrt(price) / 2)))


def gate(price):
    """The honor a purchase needs: 0.8 times the square root of its price less 10, in steps of 5.
    A player who bought what comes before it at those prices holds about three times as much."""
    return max(0, int((0.8 * math.sqrt(price) - 10) // 5) * 5)


# Past this price a design figure is softened: see soften.
SOFT_FROM = 20000


def soften(price):
    """A shop price past 20,000 grows as the 0.7th power of its design figure past it (100,000
    becomes 62,000, 400,000 becomes 160,000): a spa of some hours' play earns the cheapest purchase
    it has left in ten minutes at most, so something is always within reach, and the shop still
    costs more than eight hours of a spa's earnings."""
    if price <= SOFT_FROM:
        return price
    return nice(SOFT_FROM * (price / SOFT_FROM) ** 0.7)

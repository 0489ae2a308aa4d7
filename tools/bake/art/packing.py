"""Places rectangles on square pages."""


def pack(sizes, page_size):
    """Gives each (width, height) a (page, x, y). The result depends on nothing but the sizes and their order."""
    places, pages = [None] * len(sizes), []
    for index in sorted(range(len(sizes)), key=lambda index: sizes[index][::-1], reverse=True):
        for number, page in enumerate(pages):
            if place := page.add(*sizes[index]):
                break
        else:
            number = len(pages)
            pages.append(_Skyline(page_size))
            place = pages[-1].add(*sizes[index])
        places[index] = (number, *place)
    return places


class _Skyline:
    """The lower edge of what a page holds, as (x, y) where each level stretch begins."""

    def __init__(self, size):
        self._size = size
        self._stretches = [(0, 0)]

    def add(self, width, height):
        """Takes the highest free place and returns its (x, y), or None when there is no room."""
        best = None
        for first, (x, y) in enumerate(self._stretches):
            if x + width > self._size:
                break
            end = first + 1
            while end < len(self._stretches) and self._stretches[end][0] < x + width:
                y = max(y, self._stretches[end][1])
                end += 1
            if y + height <= self._size and (best is None or y < best[0]):
                best = (y, x, first, end)
        if best is None:
            return None
        y, x, first, end = best
        next_x = self._stretches[end][0] if end < len(self._stretches) else self._size
        remainder = [(x + width, self._stretches[end - 1][1])] if x + width < next_x else []
        self._stretches[first:end] = [(x, y + height)] + remainder
        return x, y

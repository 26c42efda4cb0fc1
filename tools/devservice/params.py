"""Reading an endpoint's parameters: every missing or malformed one is a 111."""

import re

from codec import cp949_len
from reply import WRONG_PARAMETER, Refusal

_NUMBER = re.compile(r"-?[0-9]{1,18}")


class Params:
    """Decoded parameter texts by name; every missing or malformed one is a 111."""

    def __init__(self, values: dict):
        self.values = values

    def text(self, name: str, limit: int = 0, required: bool = False) -> str:
        value = self.values.get(name)
        if value is None:
            raise Refusal(WRONG_PARAMETER, "missing " + name)
        if required and value == "":
            raise Refusal(WRONG_PARAMETER, "empty " + name)
        if limit and cp949_len(value) > limit:
            raise Refusal(WRONG_PARAMETER, "too long " + name)
        return value

    def num(self, name: str) -> int:
        value = self.values.get(name)
        if value is None or not _NUMBER.fullmatch(value):
            raise Refusal(WRONG_PARAMETER, "not a number " + name)
        return int(value)

    def flag(self, name: str, allowed=("Y", "N")) -> str:
        value = self.text(name)
        if value not in allowed:
            raise Refusal(WRONG_PARAMETER, "bad flag " + name)
        return value

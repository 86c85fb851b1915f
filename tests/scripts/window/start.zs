# The program at start: a 4 x 5 grid of empty cells, nothing stored, nothing pending.
dump

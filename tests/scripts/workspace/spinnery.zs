# The degree, row and column spinners: stepping, limits and the minimum of
# 2 that keeps them from making a 1 x 1 matrix.
up UpDown1
dump
down UpDown1
down UpDown1
dump
down UpDown2
down UpDown2
dump
down UpDown3
down UpDown3
down UpDown3
down UpDown3
down UpDown3
dump
# the degree spinner stands at 1 below its minimum; it steps from 2
up UpDown1
dump
up UpDown1
dump
down UpDown3
down UpDown3
dump
down UpDown2
dump
down UpDown3
down UpDown2
dump
up UpDown3
up UpDown3
up UpDown3
up UpDown3
up UpDown3
up UpDown3
up UpDown3
up UpDown3
up UpDown3
up UpDown3
up UpDown2
up UpDown2
up UpDown2
up UpDown2
up UpDown2
up UpDown2
up UpDown2
up UpDown2
dump
up UpDown1
dump

# A pasted block that is not a matrix or does not fit is refused with a box
# that names the first offending value with its row and column; the grid is
# then exactly as it was.
current 1 1
paste "1\t2\t3\t4\t5\r6\t7\t8\t9\t10\r11\t12\t13\t14\t15\r16\t17\t18\t19\t20"

# The first value that is not a number, in reading order.
paste "1\t2\r3\tx\r5\tabc"
# An empty value between two tabs.
paste "1\t\t3"
# Rows of different lengths.
paste "1 2 3\r4 5"
# Both separators in one value: which one is the decimal one is not known.
paste "1,234.5\t2"
# Eight columns from the second one: the eighth value would be in column 9.
current 1 2
paste "1 2 3 4 5 6 7 8"
# Five rows from the fourth one.
current 4 1
paste "1\r2\r3\r4\r5"
# From another cell than the first, a box names the grid's row and column
# where the value would land.
current 2 2
paste "1\t2\r3\tx"
current 2 1
paste "1 2 3\r4 5"
# The reading ends at the first value that does not fit: the word after it is
# not looked at.
current 1 1
paste "1\r2\r3\r4\r5\r6\r7\r8\rx"
dump

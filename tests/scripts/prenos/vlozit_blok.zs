# Ctrl+V of a block in the grid: it fills the grid from the current cell, in
# every form that the desktop puts on the clipboard.

# A spreadsheet: tab-separated lines; an English locale's decimal point reads
# as the separator too. An empty grid holds no valid matrix, so there is no
# undo copy.
current 1 2
paste "1\t2.5\r-3\t4,25\r"
dump

# Semicolons, from the cell (3, 4): the block needs 5 rows and 6 columns, and
# the matrix grows to them; the current cell stays where the block begins.
current 3 4
paste "1;2;3\r4;5;6\r7;8;9"
dump

# Runs of blanks, as a text editor aligns them.
current 4 1
paste "  10   20 \r 30    40"
# A LaTeX body with its environment, and {,} as the decimal comma.
current 1 4
paste "\\begin{pmatrix} 1{,}5 & -2 \\\\ 3 & 4 \\end{pmatrix}"
# The bracket form, a comma with a blank after it between values.
current 3 2
paste "[7, 8.5; 9 10]"
dump

# One value in a matrix's brackets is one value, for the current cell.
current 4 1
paste "[5]"
dump

# Pasted at the first cell, a block is the whole matrix, as a file is: the
# matrix takes its shape, and the texts beyond it stay in the hidden cells.
current 1 1
paste "1 2 3\r4 5 6"
dump
# A bigger one over a valid matrix: "Späť" gives back the old one, shape and all.
paste "1\t0\r0\t1\r2\t2"
dump
click BtnSpat
dump

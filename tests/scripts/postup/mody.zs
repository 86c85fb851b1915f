# The triangular form modulo 5, then, with residues off, a row exchange of
# the tool window: the log holds both, but a report is of one arithmetic; the
# new one starts with the operation in the other.
down UpDown1
down UpDown1
cell 1 1 "2"
cell 1 2 "4"
cell 2 1 "1"
cell 2 2 "3"
click CheckBox1
click Button1
report
click CheckBox1
click Form2.Button1
report

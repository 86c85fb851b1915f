# Arithmetic faults in the elimination keys. Each ends the action with the
# error box: the grid keeps its texts, the log the lines written before the
# fault, the counts and RozsirenaMatica are as before, and Späť brings back the
# undo copy that the action left (the matrix read, or the older one where the
# action saves none).

# E1 triangular form: the first row addition makes 1E308 + 1E308
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "1E308"
cell 2 1 "-1"
cell 2 2 "1E308"
click Button1
dump
click BtnSpat
dump

# E2 determinant: the diagonal product 1E200 x 1E200. It saves no undo copy,
# so Späť still brings back the matrix of "A + k" before it.
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
text EditKonst "0"
click Button6
cell 1 1 "1E200"
cell 1 2 "0"
cell 2 1 "0"
cell 2 2 "1E200"
click BtnDeterminant
dump
click BtnSpat
dump

# E3 GEM: the same row addition as E1
cell 1 1 "1"
cell 1 2 "1E308"
cell 2 1 "-1"
cell 2 2 "1E308"
click BtnGEM
dump
click BtnSpat
dump

# E4 JEM: the scaling factor 1 / 1E-310 of the only row
down UpDown2
cell 1 1 "1E-310"
cell 1 2 "1"
click BtnJEM
dump
click BtnSpat
dump

# E5 inverse: the row addition across [A | I] overflows while the matrix is
# widened; the column count and RozsirenaMatica come back
up UpDown2
cell 1 1 "1"
cell 1 2 "1E308"
cell 2 1 "-1"
cell 2 2 "1E308"
click BtnInverzna
dump
click BtnSpat
dump

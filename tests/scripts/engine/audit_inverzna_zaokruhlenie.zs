# The singularity test of the inverse is exact: a singular matrix whose
# elimination leaves rounding residues counts as regular.
down UpDown1
down UpDown1
cell 1 1 "0,1"
cell 1 2 "0,2"
cell 2 1 "0,3"
cell 2 2 "0,6"
click BtnInverzna
dump

# Systems over the residues: one solution modulo 5, none modulo 5, and three
# solutions modulo 3.
click CheckBox1
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 2 1 "3"
cell 2 2 "4"
cell 2 3 "0"
click BtnJEM
report
cell 1 1 "2"
cell 1 2 "1"
cell 1 3 "3"
cell 2 1 "3"
cell 2 2 "4"
cell 2 3 "0"
click BtnGEM
report
down UpDown4
cell 1 1 "1"
cell 1 2 "1"
cell 1 3 "1"
cell 2 1 "2"
cell 2 2 "2"
cell 2 3 "2"
click BtnJEM
report

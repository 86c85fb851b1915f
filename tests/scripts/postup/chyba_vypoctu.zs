# JEM and GEM on reals near the end of their range: the row addition after
# the exchange overflows, the program shows its error box. The report keeps the
# steps before, says where the rounded run ended, and concludes nothing.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "9E307"
cell 1 2 "-1E200"
cell 1 3 "1"
cell 2 1 "1"
cell 2 2 "9E307"
cell 2 3 "-1E200"
click BtnJEM
report
click BtnGEM
report
